#pragma once
// Makes SQLite's file operations fail with a chosen result code, as a failing disk would: it wraps
// the default file layer and is the default one while it lives. A code of 0 lets that operation
// through.

namespace engine::test {

class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    int openError = 0;          // opening any file
    int readError = 0;          // reading the database file itself
    int writeError = 0;         // writing any file
    int sharedMemoryError = 0;  // mapping the write-ahead log's shared memory (a full disk fails it)
};

}  // namespace engine::test
