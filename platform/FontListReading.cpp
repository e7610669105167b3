#include "platform/FontListReading.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

#include <fontconfig/fontconfig.h>

namespace platform {
namespace {

// fontconfig's set-up reads XML files a few levels deep: a small stack is plenty.
constexpr std::size_t kStackBytes = 512 * 1024;

void* ReadFontList(void*) {
  FcInit();
  return nullptr;
}

}  // namespace

struct FontListReading::Thread {
  pthread_t id{};
  void* stack = nullptr;  // with a guard page below it
  std::size_t mapped = 0;
};

FontListReading::FontListReading() {
  // One heap for the program's few threads: a thread's own heap would keep pages of its own for
  // what fontconfig keeps of the reading, which the program's heap holds otherwise.
  mallopt(M_ARENA_MAX, 1);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* thread = new Thread;
  thread->mapped = kStackBytes + page;
  thread->stack = mmap(nullptr, thread->mapped, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  pthread_attr_t attributes;
  bool started = false;
  if (thread->stack != MAP_FAILED && mprotect(thread->stack, page, PROT_NONE) == 0 &&
      pthread_attr_init(&attributes) == 0) {
    started = pthread_attr_setstack(&attributes, static_cast<char*>(thread->stack) + page,
                                    kStackBytes) == 0 &&
              pthread_create(&thread->id, &attributes, &ReadFontList, nullptr) == 0;
    pthread_attr_destroy(&attributes);
  }
  if (!started) {
    if (thread->stack != MAP_FAILED)
      munmap(thread->stack, thread->mapped);
    delete thread;
    return;
  }
  thread_ = thread;
}

FontListReading::~FontListReading() {
  if (thread_ == nullptr)
    return;
  pthread_join(thread_->id, nullptr);
  munmap(thread_->stack, thread_->mapped);
  delete thread_;
}

}  // namespace platform
