#pragma once

#include <string>

namespace pendulums {

// Flushes and closes standard output, so that a write the buffer held back (to a full disk, a
// closed pipe, a device that refuses it) is found before the exit status says all went well.
// False, with the reason in error, when any write to it failed. Nothing may be written to
// standard output after it.
bool closeStandardOutput(std::string& error);

// For a program's last step: a status other than 0 is given as it is; a success closes standard
// output first and becomes 1, after one line on standard error when that fails: failureFormat,
// a printf format of the program's name and the reason, in the caller's words.
int exitAfterStandardOutput(const char* program, int status, const char* failureFormat);

// fputs to standard output, keeping the reason of a failed write for closeStandardOutput: a text
// longer than the buffer is written out on the way, and its failure is not seen again at the
// flush.
void putStandardOutput(const char* text);

}  // namespace pendulums
