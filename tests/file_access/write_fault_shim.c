/* Preloaded into a program under test to make its file writes fail on
 * request. GRIDWRIGHT_FAULT names the fault, GRIDWRIGHT_FAULT_DIR the folder
 * whose files it hits (everything else passes through untouched):
 *   write1   the first write fails with ENOSPC
 *   write2   the first write is cut short, the second fails with ENOSPC
 *   short    every write takes at most half of what it is given
 *   fsync    fsync of a file fails with EIO, and so does syncfs of the
 *            file system through a file or folder inside the folder
 *   rename   rename onto a path in the folder fails with EIO
 *   dirsync  fsync of the folder itself fails with EIO */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

/* The next definition of `name`, that of the C library. ISO C has no cast
 * from an object pointer to a function pointer, so the bytes are copied. */
#define FIND_NEXT(pointer, name)                      \
    do {                                              \
        void *found = dlsym(RTLD_NEXT, name);         \
        memcpy(&(pointer), &found, sizeof(pointer));  \
    } while (0)

static int fault_is(const char *name)
{
    const char *fault = getenv("GRIDWRIGHT_FAULT");
    return fault != NULL && strcmp(fault, name) == 0;
}

/* 1: a file inside the folder, 2: the folder itself, 0: anything else. */
static int where(const char *path)
{
    const char *dir = getenv("GRIDWRIGHT_FAULT_DIR");
    if (dir == NULL || path == NULL)
        return 0;
    const size_t length = strlen(dir);
    if (strncmp(path, dir, length) != 0)
        return 0;
    if (path[length] == '\0')
        return 2;
    return path[length] == '/' ? 1 : 0;
}

static int where_fd(int fd)
{
    char link[64];
    char path[PATH_MAX + 1];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t got = readlink(link, path, PATH_MAX);
    if (got < 0)
        return 0;
    path[got] = '\0';
    return where(path);
}

/* where() for a path that may go through "..", links or be relative. */
static int where_path(const char *path)
{
    char folder[PATH_MAX + 1];
    char resolved[PATH_MAX + 1];
    const char *slash = strrchr(path, '/');
    const size_t length = slash == NULL ? 1 : (size_t)(slash - path);
    if (length == 0 || length >= sizeof folder)
        return where(path);
    memcpy(folder, slash == NULL ? "." : path, length);
    folder[length] = '\0';
    if (realpath(folder, resolved) == NULL)
        return 0;
    if (strlen(resolved) + strlen(slash == NULL ? path : slash) + 2 > sizeof resolved)
        return 0;
    strcat(resolved, "/");
    strcat(resolved, slash == NULL ? path : slash + 1);
    return where(resolved);
}

ssize_t write(int fd, const void *data, size_t size)
{
    static ssize_t (*real_write)(int, const void *, size_t);
    static int writes;
    if (real_write == NULL)
        FIND_NEXT(real_write, "write");
    if (size > 0 && where_fd(fd) == 1) {
        ++writes;
        if ((fault_is("write1") && writes == 1) || (fault_is("write2") && writes == 2)) {
            errno = ENOSPC;
            return -1;
        }
        if ((fault_is("write2") && writes == 1) || fault_is("short"))
            size = size > 1 ? size / 2 : size;
    }
    return real_write(fd, data, size);
}

int fsync(int fd)
{
    static int (*real_fsync)(int);
    if (real_fsync == NULL)
        FIND_NEXT(real_fsync, "fsync");
    const int place = where_fd(fd);
    if ((fault_is("fsync") && place == 1) || (fault_is("dirsync") && place == 2)) {
        errno = EIO;
        return -1;
    }
    return real_fsync(fd);
}

int syncfs(int fd)
{
    static int (*real_syncfs)(int);
    if (real_syncfs == NULL)
        FIND_NEXT(real_syncfs, "syncfs");
    if (fault_is("fsync") && where_fd(fd) != 0) {
        errno = EIO;
        return -1;
    }
    return real_syncfs(fd);
}

int rename(const char *from, const char *to)
{
    static int (*real_rename)(const char *, const char *);
    if (real_rename == NULL)
        FIND_NEXT(real_rename, "rename");
    if (fault_is("rename") && where_path(to) == 1) {
        errno = EIO;
        return -1;
    }
    return real_rename(from, to);
}
