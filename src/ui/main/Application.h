#pragma once

// Starts the desktop program and runs its event loop; returns the exit status.
int runOndrevo(int argc, char *argv[]);
