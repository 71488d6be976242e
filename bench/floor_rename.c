/* The floor a renamer is measured against: one no-replace renameat2 per item,
 * relative to an open folder, with nothing else. Reads a folder's names
 * first (as every renamer must), then renames each name containing OLD to the
 * name with its first OLD replaced by NEW. With -r, subfolders are walked
 * first and renamed after their contents. With -s, the names are sorted
 * (bytewise) before the renames: the floor of a renamer that must rename in
 * name order. Some file systems (ext4) rename faster in their listing order.
 *
 *   floor_rename [-r] [-s] DIR OLD NEW
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int renamed;
static int sorted;

struct entry {
  char* name;
  unsigned char kind;
};

static int by_name(const void* a, const void* b) {
  return strcmp(((const struct entry*)a)->name, ((const struct entry*)b)->name);
}

static int replaced(const char* name, const char* old, const char* new_text, char* out,
                    size_t size) {
  const char* at = strstr(name, old);
  if (!at) return 0;
  snprintf(out, size, "%.*s%s%s", (int)(at - name), name, new_text, at + strlen(old));
  return 1;
}

static void walk(int parent, const char* path, int recursive, const char* old,
                 const char* new_text) {
  int fd = openat(parent, path, O_RDONLY | O_DIRECTORY);
  DIR* dir = fd < 0 ? NULL : fdopendir(fd);
  if (!dir) return;
  size_t count = 0, capacity = 1024;
  struct entry* entries = malloc(capacity * sizeof *entries);
  struct dirent* found;
  while ((found = readdir(dir))) {
    if (!strcmp(found->d_name, ".") || !strcmp(found->d_name, "..")) continue;
    if (count == capacity) {
      capacity *= 2;
      entries = realloc(entries, capacity * sizeof *entries);
    }
    entries[count].kind = found->d_type;
    entries[count++].name = strdup(found->d_name);
  }
  if (sorted) qsort(entries, count, sizeof *entries, by_name);
  char target[4096];
  for (size_t i = 0; i < count; ++i) {
    const char* name = entries[i].name;
    if (recursive && entries[i].kind == DT_DIR) walk(fd, name, recursive, old, new_text);
    if (replaced(name, old, new_text, target, sizeof target) &&
        renameat2(fd, name, fd, target, RENAME_NOREPLACE) == 0) {
      ++renamed;
    }
    free(entries[i].name);
  }
  free(entries);
  closedir(dir);
}

int main(int argc, char** argv) {
  int recursive = 0, first = 1;
  for (; first < argc; ++first) {
    if (!strcmp(argv[first], "-r")) {
      recursive = 1;
    } else if (!strcmp(argv[first], "-s")) {
      sorted = 1;
    } else {
      break;
    }
  }
  if (argc - first != 3) {
    fprintf(stderr, "usage: floor_rename [-r] [-s] DIR OLD NEW\n");
    return 2;
  }
  walk(AT_FDCWD, argv[first], recursive, argv[first + 1], argv[first + 2]);
  printf("%d renamed\n", renamed);
  return renamed > 0 ? 0 : 1;
}
