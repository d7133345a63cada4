#pragma once

// The readers log every damaged file they meet; under the fuzzer that is every run, and writing
// it out would cost more than the reading.
namespace fuzzing {

// Turns the program's log categories off; each target calls it from LLVMFuzzerInitialize.
void silenceLog();

} // namespace fuzzing
