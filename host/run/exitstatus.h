// cthost's exit statuses, for one run and for a batch (the worst of its
// scenarios'): what the run came to, as --help and the README list them.
#ifndef EXITSTATUS_H
#define EXITSTATUS_H

// The run completed and met every expectation.
const int PASSED_STATUS = 0;
// It completed, but an expectation or an action failed, an output was not
// written, the standard output was closed, or (--strict) it warned.
const int FAILED_STATUS = 1;
// Bad input: the options, a scenario, a VCD, the model DLL, a file's name.
const int BAD_INPUT_STATUS = 2;
// A live run stopped by Ctrl-C, as shells report a program that an
// interrupt ended (128 + SIGINT).
const int INTERRUPTED_STATUS = 130;

#endif
