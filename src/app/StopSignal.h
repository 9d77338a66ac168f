#pragma once
// SIGINT and SIGTERM (Ctrl-C, a kill) end a run as its own end would: the run loops stop at the end of the
// frame, the report or results are written, and the process exits with 128 + the signal's number.

namespace app {

// Installs the handlers, and unblocks both signals in case the parent started us with them blocked.
void CatchStopSignals();

// 0 while no stop was asked for, else the signal's number.
int StopSignal();

}  // namespace app
