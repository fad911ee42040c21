/* Runs a program and writes its peak resident memory, in KiB, to standard
   error. The program is forked from this small process: spawned straight from
   the benchmark, it would be charged with the benchmark's own peak. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc < 2) return 2;
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int ws = 0;
  struct rusage uso;
  if (wait4(pid, &ws, 0, &uso) < 0) return 2;
  fprintf(stderr, "%ld\n", uso.ru_maxrss);
  return WIFEXITED(ws) ? WEXITSTATUS(ws) : 2;
}
