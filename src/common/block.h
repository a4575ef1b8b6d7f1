// The named global blocks of the data model and their reset.
//
// Each block is one struct with its initial values written as member
// initializers, and one inline global of it, declared with TAVI_BLOCK so
// that resetModel() can put it back to those values:
//
//   struct Sy1 { Arr1<std::int32_t> mthday{12}; ... };
//   TAVI_BLOCK(Sy1, sy1)
//
// resetModel() returns every block to its initial state, so that each mode
// run from the menu, and each test, starts from the same model.
#pragma once

namespace tav {

using BlockReset = void (*)();

// Adds a block to those that resetModel() resets; returns its number.
int registerBlock(const char* name, BlockReset reset);

void resetModel();

// The names of the registered blocks, in registration order (for the log
// and for tests).
int blockCount();
const char* blockName(int k);  // k = 1..blockCount()

}  // namespace tav

#define TAVI_BLOCK(Type, name)  \
    inline Type name;           \
    inline const int name##_block_ = ::tav::registerBlock(#name, [] { name = Type{}; });
