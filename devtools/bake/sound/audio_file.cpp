/*
 * Reads sound files into one channel and writes Ogg Vorbis into memory. OggWriter takes samples in
 * chunks, passes them through the encoder as packets and collects finished pages as bytes. Headers
 * go out first, Write may follow many times, and Finish ends the stream once. SecondsOfOgg relies
 * on the sample position that the last page then carries.
 */
#include "bake/sound/audio_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <sndfile.hh>
#include <stdexcept>

namespace tavi::bake {
namespace {

class OggWriter {
 public:
  explicit OggWriter(int channelCount) {
    constexpr float kQuality = 0.5f;
    vorbis_info_init(&info_);
    vorbis_encode_init_vbr(&info_, channelCount, kSampleRate, kQuality);
    vorbis_analysis_init(&encoder_, &info_);
    vorbis_block_init(&encoder_, &block_);
    // A fixed number, where a random one would make equal sounds differ in their bytes.
    ogg_stream_init(&stream_, /*serialno=*/1);
    WriteHeaders();
  }
  // The encoder and the block point to other members, so a copy would point into the old writer.
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;
  ~OggWriter() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&encoder_);
    vorbis_info_clear(&info_);
  }

  // Every channel needs `count` samples from `start` on. A count of 0 would end the stream.
  void Write(const Channels& channels, std::size_t start, int count) {
    float** buffers = vorbis_analysis_buffer(&encoder_, count);
    for (const Signal& channel : channels) std::copy_n(&channel[start], count, *buffers++);
    Encode(count);
  }

  std::string Finish() {
    // Zero samples tell the encoder that the sound is over, so it gives out what it still holds.
    Encode(0);
    // The last page is seldom full, and pageout would keep it back.
    TakePages(ogg_stream_flush);
    return std::move(bytes_);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Vorbis wants the sound to begin on a fresh page, so the headers are forced out here.
    TakePages(ogg_stream_flush);
  }

  void Encode(int count) {
    vorbis_analysis_wrote(&encoder_, count);
    while (vorbis_analysis_blockout(&encoder_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page) != 0;) {
      // Copied at once, since the page points into the stream's own memory.
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state encoder_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

Signal ReadMono(const std::filesystem::path& file) {
  SndfileHandle input(file.string());
  // A file that failed to open also reports 0 frames.
  if (input.frames() <= 0) throw std::runtime_error("cannot read a sound from " + file.string());
  const auto channelCount = static_cast<std::size_t>(input.channels());
  Signal mono(static_cast<std::size_t>(input.frames()));
  std::vector<float> interleaved(mono.size() * channelCount);
  input.readf(interleaved.data(), input.frames());
  for (std::size_t i = 0; i < interleaved.size(); ++i) {
    // The mean of the channels: 0.4 and 0.2 in a stereo frame give 0.3.
    mono[i / channelCount] += interleaved[i] / static_cast<float>(channelCount);
  }
  return Resampled(mono, static_cast<double>(input.samplerate()) / kSampleRate);
}

std::string EncodeOgg(const Channels& channels) {
  constexpr std::size_t kChunk = 4096;
  const std::size_t length = channels.front().size();
  OggWriter writer(static_cast<int>(channels.size()));
  for (std::size_t start = 0; start < length; start += kChunk) {
    // 10000 samples go in as 4096, 4096 and 1808, and never as an empty chunk.
    writer.Write(channels, start, static_cast<int>(std::min(kChunk, length - start)));
  }
  return writer.Finish();
}

float SecondsOfOgg(std::string_view bytes) {
  constexpr std::size_t kPageHeaderSize = 27;
  const std::size_t lastPage = bytes.rfind("OggS");
  if (lastPage == std::string_view::npos || bytes.size() - lastPage < kPageHeaderSize) {
    throw std::runtime_error("a cached sound is damaged");
  }
  // Copied because ogg_page wants bytes it may change. The position lies within these 27.
  std::vector<unsigned char> header(bytes.begin() + lastPage, bytes.begin() + lastPage + kPageHeaderSize);
  const ogg_page page{.header = header.data()};
  return static_cast<float>(ogg_page_granulepos(&page)) / kSampleRate;
}

}  // namespace tavi::bake
