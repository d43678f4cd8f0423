// An ALSA output that plays in real time without a sound card, for the audio tests: it
// takes 8-bit mono at 24000 samples/s, writes every byte it is given to a file and counts
// them as played at the sample rate from the moment it starts. A writer that falls behind
// finds it run dry, as a real device would. ALSA's own file output cannot show that: its
// null device takes everything at once.
//
// Configuration:
//   pcm_type.quillmora_rt { lib "/path/libasound_module_pcm_quillmora_rt.so" }
//   pcm.!default { type quillmora_rt file "/path/out.raw" speed 100 }
// speed: percent of real time at which the device plays (0: a device that has stopped).

#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr unsigned kRate = 24000;

struct RealTimePcm {
  snd_pcm_ioplug_t io{};
  FILE* file = nullptr;
  long speedPercent = 100;
  bool running = false;
  timespec started{};
  snd_pcm_uframes_t transferred = 0;  // frames handed over since the start of the stream
};

RealTimePcm* self(snd_pcm_ioplug_t* io) { return static_cast<RealTimePcm*>(io->private_data); }

snd_pcm_uframes_t framesPlayed(const RealTimePcm& p) {
  if (!p.running) return 0;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long ns = (now.tv_sec - p.started.tv_sec) * 1000000000LL + (now.tv_nsec - p.started.tv_nsec);
  return snd_pcm_uframes_t(ns / 1000 * kRate / 1000000 * p.speedPercent / 100);
}

int Start(snd_pcm_ioplug_t* io) {
  RealTimePcm* p = self(io);
  clock_gettime(CLOCK_MONOTONIC, &p->started);
  p->running = true;
  return 0;
}

int Stop(snd_pcm_ioplug_t* io) {
  self(io)->running = false;
  return 0;
}

int Prepare(snd_pcm_ioplug_t* io) {
  RealTimePcm* p = self(io);
  p->running = false;
  p->transferred = 0;
  return 0;
}

snd_pcm_sframes_t Pointer(snd_pcm_ioplug_t* io) {
  RealTimePcm* p = self(io);
  const snd_pcm_uframes_t played = framesPlayed(*p);
  if (played > p->transferred) return -EPIPE;  // ran dry: a gap in the sound
  return snd_pcm_sframes_t(played % io->buffer_size);
}

snd_pcm_sframes_t Transfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t* areas, snd_pcm_uframes_t offset,
                           snd_pcm_uframes_t size) {
  RealTimePcm* p = self(io);
  const auto* data = static_cast<const unsigned char*>(areas[0].addr) + (areas[0].first + offset * areas[0].step) / 8;
  if (std::fwrite(data, 1, size, p->file) != size) return -EIO;
  std::fflush(p->file);
  p->transferred += size;
  return snd_pcm_sframes_t(size);
}

int Close(snd_pcm_ioplug_t* io) {
  RealTimePcm* p = self(io);
  if (p->file) std::fclose(p->file);
  delete p;
  return 0;
}

const snd_pcm_ioplug_callback_t kCallbacks = [] {
  snd_pcm_ioplug_callback_t c{};
  c.start = Start;
  c.stop = Stop;
  c.prepare = Prepare;
  c.pointer = Pointer;
  c.transfer = Transfer;
  c.close = Close;
  return c;
}();

int SetConstraints(snd_pcm_ioplug_t* io) {
  const unsigned access[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
  const unsigned format[] = {SND_PCM_FORMAT_U8};
  int r = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_ACCESS, 1, access);
  if (r >= 0) r = snd_pcm_ioplug_set_param_list(io, SND_PCM_IOPLUG_HW_FORMAT, 1, format);
  if (r >= 0) r = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 1);
  if (r >= 0) r = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_RATE, kRate, kRate);
  if (r >= 0) r = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_BUFFER_BYTES, 256, 1 << 20);
  if (r >= 0) r = snd_pcm_ioplug_set_param_minmax(io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64);
  return r;
}

}  // namespace

extern "C" {

SND_PCM_PLUGIN_DEFINE_FUNC(quillmora_rt) {
  (void)root;
  const char* path = nullptr;
  long speed = 100;
  snd_config_iterator_t i, next;
  snd_config_for_each(i, next, conf) {
    snd_config_t* n = snd_config_iterator_entry(i);
    const char* id = nullptr;
    if (snd_config_get_id(n, &id) < 0) continue;
    if (!std::strcmp(id, "comment") || !std::strcmp(id, "type") || !std::strcmp(id, "hint")) continue;
    if (!std::strcmp(id, "file") && snd_config_get_string(n, &path) >= 0) continue;
    if (!std::strcmp(id, "speed") && snd_config_get_integer(n, &speed) >= 0) continue;
    return -EINVAL;
  }
  if (!path || stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;

  auto* p = new RealTimePcm;
  p->speedPercent = speed;
  p->file = std::fopen(path, "wb");
  if (!p->file) {
    delete p;
    return -errno;
  }
  p->io.version = SND_PCM_IOPLUG_VERSION;
  p->io.name = "Quillmora real-time test output";
  p->io.flags = SND_PCM_IOPLUG_FLAG_MONOTONIC;
  p->io.poll_fd = -1;
  p->io.mmap_rw = 0;
  p->io.callback = &kCallbacks;
  p->io.private_data = p;
  int r = snd_pcm_ioplug_create(&p->io, name, stream, mode);
  if (r < 0) {
    std::fclose(p->file);
    delete p;
    return r;
  }
  r = SetConstraints(&p->io);
  if (r < 0) {
    snd_pcm_ioplug_delete(&p->io);  // runs Close
    return r;
  }
  *pcmp = p->io.pcm;
  return 0;
}

SND_PCM_PLUGIN_SYMBOL(quillmora_rt)

}  // extern "C"
