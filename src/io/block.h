// The named global blocks of a program's data model and their reset.
//
// Each block is one struct with its initial values written as member
// initializers, and one inline global of it, declared with TAVI_BLOCK so
// that resetBlocks() can put it back to those values:
//
//   struct Sy1 { Arr1<std::int32_t> mthday{12}; ... };
//   TAVI_BLOCK(Sy1, sy1)
//
// resetBlocks() returns every block of the program to its initial state,
// so that each run, and each test, starts from the same data.
#pragma once

namespace io {

using BlockReset = void (*)();

// Adds a block to those that resetBlocks() resets; returns its number.
int registerBlock(const char* name, BlockReset reset);

void resetBlocks();

// The names of the registered blocks, in registration order (for the log
// and for tests).
int blockCount();
const char* blockName(int k);  // k = 1..blockCount()

}  // namespace io

#define TAVI_BLOCK(Type, name)  \
    inline Type name;           \
    inline const int name##_block_ = ::io::registerBlock(#name, [] { name = Type{}; });
