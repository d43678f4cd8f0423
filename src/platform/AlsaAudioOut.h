#pragma once
#include "platform/AudioOut.h"

typedef struct _snd_pcm snd_pcm_t;

// What an ALSA error code (a negative errno) means for the user.
AudioFailure AlsaAudioFailure(int code);

// AudioOut on ALSA's "default" PCM. Writes never block: what does not fit into the
// device's buffer yet is handed over on later polls.
class AlsaAudioOut : public AudioOut {
 public:
  AlsaAudioOut() = default;
  ~AlsaAudioOut() override;
  AlsaAudioOut(const AlsaAudioOut&) = delete;
  AlsaAudioOut& operator=(const AlsaAudioOut&) = delete;

  int open() override;
  int write(const QByteArray& samples) override;
  int playedBytes(int64_t& bytes) override;
  AudioFailure failureOf(int code) override;
  void reset() override;
  void close() override;

 private:
  int feed();

  snd_pcm_t* pcm_ = nullptr;
  QByteArray samples_;
  int64_t written_ = 0;
};
