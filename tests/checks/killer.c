// Loaded before SQLite into a game, it counts what the game writes to its store and ends the game at a chosen write.
//
//   KILL_WRITES=FILE   appends one line for each write: its number, then its statement
//   KILL_AT=N          ends the game by SIGKILL just before write N runs
//   KILL_AFTER=N       ends it just after write N has run
//
// Only the writes to a file whose name ends in town.db count: the game's own store, not the cloud beside it.
// A write is a statement that may change the file (a REPLACE, a DELETE) or that opens or ends a transaction. A kill
// between the statements of one flush is a kill inside that transaction.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

static long written;
/// Inside a call of sqlite3_exec, whose own steps are not counted again.
static int inExec;

static long Setting(const char* name) {
    const char* text = getenv(name);
    return text ? atol(text) : 0;
}

static void Note(const char* sql) {
    const char* file = getenv("KILL_WRITES");
    if (!file) return;
    FILE* out = fopen(file, "a");
    if (!out) return;
    fprintf(out, "%ld ", written);
    for (const char* c = sql; *c && c - sql < 60; ++c) fputc(*c == '\n' ? ' ' : *c, out);
    fputc('\n', out);
    fclose(out);
}

static void Before(const char* sql) {
    ++written;
    Note(sql);
    if (written == Setting("KILL_AT")) kill(getpid(), SIGKILL);
}

static void After(void) {
    if (written == Setting("KILL_AFTER")) kill(getpid(), SIGKILL);
}

static int IsStore(sqlite3* database) {
    const char* file = database ? sqlite3_db_filename(database, "main") : NULL;
    const size_t length = file ? strlen(file) : 0;
    return length >= 7 && !strcmp(file + length - 7, "town.db");
}

static int IsTransaction(const char* sql) {
    if (!sql) return 0;
    while (*sql == ' ') ++sql;
    return !strncasecmp(sql, "BEGIN", 5) || !strncasecmp(sql, "COMMIT", 6) || !strncasecmp(sql, "END", 3);
}

int sqlite3_step(sqlite3_stmt* statement) {
    static int (*real)(sqlite3_stmt*);
    if (!real) real = (int (*)(sqlite3_stmt*))dlsym(RTLD_NEXT, "sqlite3_step");
    const int writes = !inExec && IsStore(sqlite3_db_handle(statement)) &&
                       (!sqlite3_stmt_readonly(statement) || IsTransaction(sqlite3_sql(statement)));
    if (writes) Before(sqlite3_sql(statement));
    const int result = real(statement);
    if (writes) After();
    return result;
}

int sqlite3_exec(sqlite3* database, const char* sql, int (*callback)(void*, int, char**, char**), void* argument,
                 char** error) {
    static int (*real)(sqlite3*, const char*, int (*)(void*, int, char**, char**), void*, char**);
    if (!real) real = (int (*)(sqlite3*, const char*, int (*)(void*, int, char**, char**), void*, char**))dlsym(
                   RTLD_NEXT, "sqlite3_exec");
    const int writes = !inExec && sql && IsStore(database) &&
                       (IsTransaction(sql) || (strncasecmp(sql, "PRAGMA", 6) && strncasecmp(sql, "SELECT", 6)));
    if (writes) Before(sql);
    ++inExec;
    const int result = real(database, sql, callback, argument, error);
    --inExec;
    if (writes) After();
    return result;
}
