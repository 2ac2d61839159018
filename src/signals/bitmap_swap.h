#pragma once

namespace korvex {

// The restore record in the working folder, created and deleted by its exact spelling. It exists
// while a system's bitmaps are exchanged or being exchanged, and names the system's folder and
// the state of each bitmap (signals/restore_record.h).
inline constexpr const char* kRestoreFile = "sigswap.kvx";

// Engages the bitmaps of the system in sigsys: every "signal..." and "relay..." file of its
// folder that has a twin in the simulator folder changes places with it. The default bitmaps are
// restored first, and nothing is engaged while that restore is incomplete. The restore record is
// written and synced before the first move and kept up to date at every step. False only when it
// could not be written or kept up to date: the exchange is then undone, the user told, and the
// simulator must not be started.
bool SwapSignalFiles();

// Gives the simulator its own bitmaps back when the restore record says a system is engaged,
// finishing first an exchange that a kill interrupted. A restore that could not give every bitmap
// back keeps the record, which then says what is still to be done. A record that Korvex cannot
// follow, or that names anything but a plain folder and file names, is reported and left as it
// is.
void RestoreDefaultSignals();

}  // namespace korvex
