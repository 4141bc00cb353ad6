#include "audio/sdl/SdlAudio.h"

#include <SDL.h>

#include <cstdio>

#include "audio/AudioBackend.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "runtime/Translate.h"

namespace audio {
namespace {

SDL_AudioDeviceID gDevice = 0;
bool gSubsystem = false;

void SDLCALL pull(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<Mixer*>(userdata);
    mixer->render(reinterpret_cast<float*>(stream), static_cast<std::size_t>(len) / (2 * sizeof(float)));
}

}  // namespace

bool SdlAudio::open(Mixer& mixer, std::string& error) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    gSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = Sound::SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = BUFFER_FRAMES;
    want.callback = pull;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants, the mixer always sees 44100 Hz
    // stereo floats.
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (gDevice == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gSubsystem = false;
        return false;
    }
    SDL_PauseAudioDevice(gDevice, 0);
    return true;
}

void SdlAudio::close() {
    if (gDevice != 0) {
        SDL_CloseAudioDevice(gDevice);  // waits for the callback to return
        gDevice = 0;
    }
    if (gSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gSubsystem = false;
    }
}

bool installDevice(rt::Runtime& runtime) {
    std::string error;
    if (SdlAudio::open(Mixer::instance(), error)) {
        attachDevice(runtime, [] { SdlAudio::close(); });
        return true;
    }
    std::fprintf(stderr, "tobo-towers: %s\n",
                 rt::fillIn(rt::tr("no audio device (%s); the game runs silent"), {error.empty() ? rt::tr("unknown") : error})
                     .c_str());
    // Silent, but on the same timing as with a sound card: sounds still end and free their slots.
    installHeadless(runtime);
    return false;
}

}  // namespace audio
