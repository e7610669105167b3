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
  const auto page = static_cast<qsizetype>(sysconf(_SC_PAGESIZE));
  const auto misalignment = static_cast<qsizetype>(reinterpret_cast<std::uintptr_t>(bytes.data()) %
                                                   static_cast<std::uintptr_t>(page));
  const qsizetype skipped = misalignment == 0 ? 0 : page - misalignment;
  const qsizetype whole = (bytes.size() - skipped) / page * page;
  if (whole <= 0)
    return {};
  return {const_cast<char*>(bytes.data() + skipped), static_cast<std::size_t>(whole)};
}

}  // namespace

StoredPixels::StoredPixels(const QString& resourcePath, Reading reading) {
  const QResource resource(resourcePath);
  if (!resource.isValid())
    return;
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    bytes_ = QByteArrayView(resource.data(), resource.size());
    inPlace_ = true;
    if (const WholePages pages = WholePagesOf(bytes_);
        reading == Reading::InPieces && pages.size > 0)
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
