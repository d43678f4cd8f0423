#include "platform/AlsaAudioOut.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>

namespace {

// The device buffer is generous so that a slow pass of window events between two polls
// does not starve the device.
constexpr unsigned kLatencyMicroseconds = 500000;

// Failures reach the user through failureOf(); the library's own diagnostics on stderr
// would only be noise.
void silentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AlsaAudioOut::~AlsaAudioOut() { close(); }

int AlsaAudioOut::open() {
  close();
  snd_lib_error_set_handler(&silentAlsaErrors);
  int r = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
  if (r < 0) {
    pcm_ = nullptr;
    return r;
  }
  r = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_U8, SND_PCM_ACCESS_RW_INTERLEAVED, 1, 24000, 1,
                         kLatencyMicroseconds);
  if (r < 0) close();
  return r;
}

int AlsaAudioOut::write(const QByteArray& samples) {
  if (!pcm_) return -EBADFD;
  samples_ = samples;
  written_ = 0;
  return feed();
}

int AlsaAudioOut::feed() {
  const auto* data = reinterpret_cast<const unsigned char*>(samples_.constData());
  const int64_t size = samples_.size();
  while (written_ < size) {
    const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, data + written_, snd_pcm_uframes_t(size - written_));
    if (n == -EAGAIN || n == 0) break;  // the device buffer is full: the next poll goes on
    // An underrun (-EPIPE) ends the send like any other failure: the robot has heard a
    // gap, and a program with a hole in it is no program, however the rest would play.
    if (n < 0) return int(n);
    written_ += n;
  }
  // A buffer shorter than the device's start threshold would otherwise never start.
  if (written_ == size && size > 0 && snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED) {
    const int r = snd_pcm_start(pcm_);
    if (r < 0) return r;
  }
  return 0;
}

int AlsaAudioOut::playedBytes(int64_t& bytes) {
  bytes = 0;
  if (!pcm_) return -EBADFD;
  int r = feed();
  if (r < 0) return r;
  snd_pcm_sframes_t delay = 0;
  r = snd_pcm_delay(pcm_, &delay);
  // A device that has run dry has played all it was given: the end of the sound once that
  // is the whole buffer, a gap in it before. Outputs in plugins (sound servers among them)
  // may tell it only by their state and still answer the delay.
  if (r == -EPIPE || snd_pcm_state(pcm_) == SND_PCM_STATE_XRUN) {
    if (written_ < samples_.size()) return -EPIPE;
    bytes = written_;
    return 0;
  }
  if (r < 0) return r;
  bytes = std::clamp<int64_t>(written_ - delay, 0, written_);
  return 0;
}

AudioFailure AlsaAudioFailure(int code) {
  switch (-code) {
    // No PCM of that name, no card behind it, no sound server, or one that cannot take
    // 8-bit mono at 24000 samples/s.
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EINVAL:
    case ECONNREFUSED:
    case EHOSTDOWN:
      return AudioFailure::NoDevice;
    case EBUSY:
    case EAGAIN:
      return AudioFailure::DeviceBusy;
    case EPIPE:
      return AudioFailure::Underrun;
    // Suspended, gone into a bad state, cut off, or no progress within the sound's time.
    case ESTRPIPE:
    case EBADFD:
    case EIO:
    case ETIMEDOUT:
    case ENOTCONN:
    case ECONNRESET:
    case ESHUTDOWN:
      return AudioFailure::DeviceStopped;
    default:
      return AudioFailure::Other;
  }
}

AudioFailure AlsaAudioOut::failureOf(int code) { return AlsaAudioFailure(code); }

void AlsaAudioOut::reset() {
  if (pcm_) snd_pcm_drop(pcm_);
}

void AlsaAudioOut::close() {
  if (pcm_) snd_pcm_close(pcm_);
  pcm_ = nullptr;
  samples_.clear();
  written_ = 0;
}
