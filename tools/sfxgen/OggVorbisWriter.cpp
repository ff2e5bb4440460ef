/*
 * Turns a mono float buffer into an Ogg Vorbis file with libvorbis and libogg. An Encoder must be
 * opened, then write its headers, then its samples, because each step continues the same analysis
 * and stream state. Samples pass from the analysis buffer to blocks, packets and finally pages
 * written to the file. Page writes return no status; the stream's error flag collects failures,
 * and writeOggVorbis checks it once before it renames the finished file.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace sfxgen {

namespace {

constexpr int kStreamSerial = 0x50435346;  // fixed so output bytes never vary between runs
constexpr int kBlock = 4096;

// Owns the libvorbis and libogg encoder state for one file.
class Encoder {
 public:
  // Clears in the reverse order of setup, since the block and the analysis state depend on what
  // was set up before them. The flags skip parts that never started; the comment and info structs
  // need no flag because open() initialises both before it can fail.
  ~Encoder() {
    if (streamReady_) ogg_stream_clear(&stream_);
    if (blockReady_) vorbis_block_clear(&block_);
    if (dspReady_) vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  std::string open(const OggVorbisOptions& options) {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
    if (vorbis_encode_init_vbr(&info_, 1, options.sampleRate, options.quality) != 0)
      return "the encoder rejected the sample rate or quality";
    for (const std::string& tag : options.comments) vorbis_comment_add(&comment_, tag.c_str());
    dspReady_ = vorbis_analysis_init(&dsp_, &info_) == 0;
    // The block is built on the analysis state, so it is tried only when that state started.
    blockReady_ = dspReady_ && vorbis_block_init(&dsp_, &block_) == 0;
    streamReady_ = ogg_stream_init(&stream_, kStreamSerial) == 0;
    if (!dspReady_ || !blockReady_ || !streamReady_) return "the encoder could not start";
    return {};
  }

  // Header packets go on pages of their own, as decoders expect.
  void writeHeaders(std::FILE* file) {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) writePage(file, page);
  }

  void writeSamples(std::FILE* file, const Samples& samples) {
    for (size_t offset = 0; offset < samples.size(); offset += kBlock) {
      // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
      const size_t count = std::min<size_t>(kBlock, samples.size() - offset);
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      std::copy_n(samples.data() + offset, count, buffer[0]);
      vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
      drain(file);
    }
    // A count of zero marks the end of the input. The drain after it is still needed: it collects
    // the remaining blocks, and the final packet's end-of-stream mark makes libogg release a last
    // page that is not full.
    vorbis_analysis_wrote(&dsp_, 0);  // end of stream
    drain(file);
  }

 private:
  void drain(std::FILE* file) {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) writePage(file, page);
      }
    }
  }

  static void writePage(std::FILE* file, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  bool dspReady_ = false, blockReady_ = false, streamReady_ = false;
};

}  // namespace

std::string writeOggVorbis(const std::string& path, const Samples& samples, const OggVorbisOptions& options) {
  Encoder encoder;
  // Opening comes before any file is created, so rejected options leave nothing on disk.
  if (std::string error = encoder.open(options); !error.empty()) return path + ": " + error;

  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return path + ": cannot create " + temporary;
  encoder.writeHeaders(file);
  encoder.writeSamples(file, samples);
  const bool written = std::ferror(file) == 0;
  // fclose flushes buffered bytes and can itself fail, so its result counts too. The error flag
  // has to be read before it, while the stream still exists.
  const bool closed = std::fclose(file) == 0;
  std::error_code ec;
  if (!written || !closed) {
    std::filesystem::remove(temporary, ec);
    return path + ": write failed";
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) return path + ": cannot move into place: " + ec.message();
  return {};
}

}  // namespace sfxgen
