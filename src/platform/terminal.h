#pragma once

namespace korvex {

// Whether standard input is a terminal, where a person can answer a question.
bool InputIsTerminal();

// Whether standard error is a terminal, where a redrawn line is seen rather than recorded.
bool ErrorOutputIsTerminal();

}  // namespace korvex
