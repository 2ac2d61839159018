#pragma once

namespace korvex {

// Whether standard input is a terminal, where a person can answer a question.
bool InputIsTerminal();

// Whether standard error is a terminal, where a redrawn line is seen rather than recorded.
bool ErrorOutputIsTerminal();

// Makes standard output and standard error carry exactly the bytes written to them: Windows
// would otherwise write every line feed as CR LF, into an expanded route too. Call it before the
// first output.
void UseBinaryStandardStreams();

}  // namespace korvex
