#include "app/pictures/StoredPixels.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include <QResource>

namespace app {
namespace {

// The pages wholly inside the bytes: a page they share with other data is left alone.
struct WholePages {
  void* start = nullptr;
  std::size_t size = 0;
};

WholePages WholePagesOf(QByteArrayView bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t end = begin + static_cast<std::uintptr_t>(bytes.size());
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t last = end / page * page;
  if (last <= first)
    return {};
  return {reinterpret_cast<void*>(first), last - first};
}

}  // namespace

StoredPixels::StoredPixels(const QString& resourcePath, Reading reading) {
  const QResource resource(resourcePath);
  if (!resource.isValid())
    return;
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    bytes_ = QByteArrayView(resource.data(), resource.size());
    inPlace_ = true;
    if (const WholePages pages = WholePagesOf(bytes_); reading == Reading::InPieces && pages.size > 0)
      madvise(pages.start, pages.size, MADV_RANDOM);
  } else {
    decompressed_ = resource.uncompressedData();
    bytes_ = decompressed_;
  }
}

StoredPixels::~StoredPixels() {
  if (!inPlace_)
    return;
  // Constant data, never written, so dropping its pages from memory loses nothing.
  if (const WholePages pages = WholePagesOf(bytes_); pages.size > 0)
    madvise(pages.start, pages.size, MADV_DONTNEED);
}

}  // namespace app
