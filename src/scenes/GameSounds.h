#pragma once

class SoundsController;

// Gives the sounds controller one source per sound, from assets/sounds/<SOUND_IDS name>.ogg.
void FillGameSounds(SoundsController& sounds);
