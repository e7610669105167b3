#include "app/pictures/StoredPixels.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include <QResource>

namespace app {

StoredPixels::StoredPixels(const QString& resourcePath) {
  const QResource resource(resourcePath);
  if (!resource.isValid())
    return;
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    bytes_ = QByteArrayView(resource.data(), resource.size());
    inPlace_ = true;
  } else {
    decompressed_ = resource.uncompressedData();
    bytes_ = decompressed_;
  }
}

StoredPixels::~StoredPixels() {
  if (!inPlace_)
    return;
  // Only the pages wholly inside the picture: constant data, never written, so dropping them
  // from memory loses nothing.
  const auto page = static_cast<qsizetype>(sysconf(_SC_PAGESIZE));
  const auto misalignment = static_cast<qsizetype>(reinterpret_cast<std::uintptr_t>(bytes_.data()) %
                                                   static_cast<std::uintptr_t>(page));
  const qsizetype skipped = misalignment == 0 ? 0 : page - misalignment;
  const qsizetype whole = (bytes_.size() - skipped) / page * page;
  if (whole > 0)
    madvise(const_cast<char*>(bytes_.data() + skipped), static_cast<std::size_t>(whole),
            MADV_DONTNEED);
}

}  // namespace app
