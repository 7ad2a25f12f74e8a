// Makes the system's opening of one device take its time, as a Bluetooth serial port's does on
// Windows while Windows tries to reach the paired device, or a dying adapter's driver: preloaded
// into a test process (LD_PRELOAD), with RQN_SLOW_OPEN="PATH:SECONDS", or "PATH:held" for an
// opening that waits until the process lets it go (rqn_release_held_openings, which the process
// finds with dlsym). An opening of any name that leads to PATH (a link to it) waits first; every
// other opening, and every opening where the variable is not set, goes straight to the system.
// Not for Wine: its server makes the host's open of a COM port for every thread of the process,
// so that all of them would wait.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Trivially destroyed, so that an opening may be let go while the process ends.
pthread_mutex_t heldMutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t heldReleased = PTHREAD_COND_INITIALIZER;
bool heldGoing = false;
int heldWaiting = 0;

void WaitUntilLetGo() {
  pthread_mutex_lock(&heldMutex);
  ++heldWaiting;
  while (!heldGoing) pthread_cond_wait(&heldReleased, &heldMutex);
  --heldWaiting;
  pthread_mutex_unlock(&heldMutex);
}

void WaitIfSlowedKeepingErrno(const char* path) {
  const char* spec = std::getenv("RQN_SLOW_OPEN");
  if (spec == nullptr || path == nullptr) return;
  const char* colon = std::strrchr(spec, ':');
  if (colon == nullptr) return;
  const std::string slowed(spec, static_cast<std::size_t>(colon - spec));
  char wanted[PATH_MAX];
  char opened[PATH_MAX];
  if (realpath(slowed.c_str(), wanted) == nullptr || realpath(path, opened) == nullptr) return;
  if (std::strcmp(wanted, opened) != 0) return;
  if (std::strcmp(colon + 1, "held") == 0) {
    WaitUntilLetGo();
    return;
  }
  const double seconds = std::atof(colon + 1);
  timespec left{
      static_cast<time_t>(seconds),
      static_cast<long>((seconds - static_cast<double>(static_cast<time_t>(seconds))) * 1e9)};
  while (nanosleep(&left, &left) != 0) {
  }
}

// What the opening sets of errno is the system's, not what the look above left there.
void WaitIfSlowed(const char* path) {
  const int saved = errno;
  WaitIfSlowedKeepingErrno(path);
  errno = saved;
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// How many openings are held now.
int rqn_held_openings() {
  pthread_mutex_lock(&heldMutex);
  const int waiting = heldWaiting;
  pthread_mutex_unlock(&heldMutex);
  return waiting;
}

// Lets every held opening go on to the system, and every later one too.
void rqn_release_held_openings() {
  pthread_mutex_lock(&heldMutex);
  heldGoing = true;
  pthread_cond_broadcast(&heldReleased);
  pthread_mutex_unlock(&heldMutex);
}

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  WaitIfSlowed(path);
  static const auto next = Next<int (*)(const char*, int, ...)>("open");
  return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  WaitIfSlowed(path);
  static const auto next = Next<int (*)(const char*, int, ...)>("open64");
  return next(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  WaitIfSlowed(path);
  static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
  return next(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  WaitIfSlowed(path);
  static const auto next = Next<int (*)(int, const char*, int, ...)>("openat64");
  return next(dir, path, flags, mode);
}

}  // extern "C"
