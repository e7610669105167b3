#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace app {

// The bytes of a picture the build stored in the program's resources, for as long as this object
// lives. The build stores the pictures uncompressed, so they are read in place, from the
// program's constant data, without a decompression or a copy; a compressed one is decompressed
// into this object. Empty when the resource is missing.
class StoredPixels {
 public:
  // How the bytes read in place are read: all of them, or small pieces of them (one glyph of a
  // strip). The kernel maps the pages around each one read, which for a piece maps pages of the
  // neighbouring resources that no one gives back; pieces are read one page at a time instead.
  enum class Reading { Whole, InPieces };

  explicit StoredPixels(const QString& resourcePath, Reading reading = Reading::Whole);
  // Gives back the memory of the pages read in place: they stay part of the program's file, read
  // from it again should the picture be needed again, and do not stay resident as a copy would
  // not have.
  ~StoredPixels();
  StoredPixels(const StoredPixels&) = delete;
  StoredPixels& operator=(const StoredPixels&) = delete;

  QByteArrayView Bytes() const { return bytes_; }

 private:
  QByteArray decompressed_;
  QByteArrayView bytes_;
  bool inPlace_ = false;
};

}  // namespace app
