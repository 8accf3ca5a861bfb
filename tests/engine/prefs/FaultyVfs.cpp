/*
 * Registers an SQLite file layer that passes calls on to the real one, unless the living FaultyVfs
 * holds an error code for that operation. Open gives SQLite a file with our method table, and the
 * real layer's file lies directly behind it in the same memory. A later call on that file arrives
 * in one of the functions here, which returns the chosen code or forwards to the inner file. The
 * codes are read at the time of the call, so a test can change them while a database is open.
 */
#include "tests/engine/prefs/FaultyVfs.h"

#include <sqlite3.h>

#include <stdexcept>

namespace engine::test {

namespace {

// SQLite calls plain functions, which reach the codes through this pointer. Reads, writes and
// opens use it unchecked, so connections made through the wrapper must be closed before the
// FaultyVfs goes away.
FaultyVfs* faults = nullptr;
sqlite3_vfs* real = nullptr;
// Static, because SQLite keeps the pointer for as long as the layer is registered.
sqlite3_vfs wrapper;

// Our part of an open file; the real layer's part follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite holds a pointer to it, and Of casts that pointer back to
    // the whole File.
    sqlite3_file base;
    bool database;
    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
// Keeps the inner file, which starts right at the end of ours, correctly aligned.
static_assert(sizeof(File) % alignof(sqlite3_file) == 0);

File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}
const sqlite3_io_methods& InnerMethods(sqlite3_file* file) {
    return *Of(file)->Inner()->pMethods;
}

int Close(sqlite3_file* f) {
    return InnerMethods(f).xClose(Of(f)->Inner());
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    // The error is limited to the database file, so reads of a journal or write-ahead log still go
    // through.
    if (faults->readError && Of(f)->database) return faults->readError;
    return InnerMethods(f).xRead(Of(f)->Inner(), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Applies whichever file is written; Truncate follows the same code, as it changes a file too.
    if (faults->writeError) return faults->writeError;
    return InnerMethods(f).xWrite(Of(f)->Inner(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (faults->writeError) return faults->writeError;
    return InnerMethods(f).xTruncate(Of(f)->Inner(), size);
}
int Sync(sqlite3_file* f, int flags) {
    return InnerMethods(f).xSync(Of(f)->Inner(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return InnerMethods(f).xFileSize(Of(f)->Inner(), size);
}
int Lock(sqlite3_file* f, int level) {
    return InnerMethods(f).xLock(Of(f)->Inner(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return InnerMethods(f).xUnlock(Of(f)->Inner(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return InnerMethods(f).xCheckReservedLock(Of(f)->Inner(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return InnerMethods(f).xFileControl(Of(f)->Inner(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return InnerMethods(f).xSectorSize(Of(f)->Inner());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return InnerMethods(f).xDeviceCharacteristics(Of(f)->Inner());
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (faults->sharedMemoryError) return faults->sharedMemoryError;
    return InnerMethods(f).xShmMap(Of(f)->Inner(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return InnerMethods(f).xShmLock(Of(f)->Inner(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    InnerMethods(f).xShmBarrier(Of(f)->Inner());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return InnerMethods(f).xShmUnmap(Of(f)->Inner(), deleteFlag);
}

// Version 2: no memory-mapped reads, which would go around Read.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite closes a file after a failed open if its method table is set. Null tells it that
    // there is nothing to close, so this must come before the early return.
    file->pMethods = nullptr;
    if (faults->openError) return faults->openError;
    File* ours = Of(file);
    ours->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = real->xOpen(real, name, ours->Inner(), flags, outFlags);
    if (rc == SQLITE_OK)
        file->pMethods = &kMethods;
    else if (ours->Inner()->pMethods)
        ours->Inner()->pMethods->xClose(ours->Inner());
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    // The real layer gets its own struct, not the wrapper that SQLite passed in.
    return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
    // With a second instance the default layer found below would be the wrapper itself, and calls
    // would forward to themselves without end.
    if (faults) throw std::logic_error("only one FaultyVfs at a time");
    real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real layer's remaining functions and settings; just the entries set below
    // differ.
    wrapper = *real;
    // SQLite allocates this many bytes per file, so both parts must fit: with 16 for File and 120
    // for the real layer, it is 136.
    wrapper.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    wrapper.zName = "catnook-faulty";
    wrapper.pNext = nullptr;
    wrapper.xOpen = Open;
    wrapper.xDelete = Delete;
    wrapper.xAccess = Access;
    wrapper.xFullPathname = FullPathname;
    // Set before registering, since from then on an open may arrive that reads the codes.
    faults = this;
    sqlite3_vfs_register(&wrapper, 1);
}

FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&wrapper);
    // Registering the real layer again with 1 makes it the default once more. Clearing `faults`
    // afterwards allows the next FaultyVfs to be created.
    sqlite3_vfs_register(real, 1);
    faults = nullptr;
}

}  // namespace engine::test
