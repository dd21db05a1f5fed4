#pragma once

class SoundsController;

// Gives the sounds controller one source per sound, from assets/sounds/<SOUND_IDS name>.ogg; each
// effect is decoded at its first play, the background music streamed.
void FillGameSounds(SoundsController& sounds);
