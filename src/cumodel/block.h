// The named blocks of drumlex's data and the one call that resets them.
//
// A block is one struct whose member initializers are its state at the
// start of a run, and one inline global of it declared with CU_BLOCK, which
// enrols it so that resetData() puts it back:
//
//   struct Opts { std::int32_t nyr1 = 0; ... };
//   CU_BLOCK(Opts, opts)
//
// A run starts from resetData(); so does every test.
#pragma once

namespace cu {

using BlockReset = void (*)();

// Enrols a block for resetData(); returns how many are enrolled.
int enrol(const char* name, BlockReset reset);

void resetData();

// The enrolled blocks, in the order of enrolment (k = 1..blocks()).
int blocks();
const char* blockName(int k);

}  // namespace cu

#define CU_BLOCK(Type, name) \
    inline Type name;        \
    inline const int name##_enrolled_ = ::cu::enrol(#name, [] { name = Type{}; });
