#!/usr/bin/env bash
# Makes the game's sound effects and its background music into assets/sounds with sox.
# Every clip is synthesised here, so the sounds are our own; run again after a change.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=44100  # pluck wants it; the clips are stored at half of it
# sox in repeatable mode: the noise of the whooshes is the same on every run.
s() { sox -R "$@"; }
tone() {  # tone FILE SECONDS WAVE NOTE [EFFECTS...]
    local file=$1 length=$2 wave=$3 note=$4
    shift 4
    s -r $rate -c 1 -n "$work/$file.wav" synth "$length" "$wave" "$note" gain -6 "$@"
}
chord() {  # chord FILE SECONDS WAVE NOTE NOTE NOTE [EFFECTS...]
    local file=$1 length=$2 wave=$3
    s -r $rate -c 3 -n "$work/$file.wav" synth "$length" "$wave" "$4" "$wave" "$5" "$wave" "$6" remix - gain -3 "${@:7}"
}
join() {  # join FILE PART...
    local file=$1
    shift
    s "${@/#/$work/}" "$work/$file.wav"
}
finish() {  # finish NAME [EFFECTS...]: normalised and encoded into assets/sounds
    local name=$1
    shift
    sox -R "$work/$name.wav" -r 22050 -C 3 "$out/$name.ogg" gain -6 "$@" norm -3
}

# A short, bright click for every ordinary button.
tone STANDARD_BTN_CLICK 0.05 sine 1400 fade q 0.002 0.05 0.04 vol 0.7
finish STANDARD_BTN_CLICK

# A dull double knock: this cannot be used now.
tone knock 0.07 square 170 lowpass 900 fade q 0.003 0.07 0.05
s -r $rate -c 1 -n "$work/gap.wav" trim 0 0.04
join LOCKED_BUTTON_CLICK knock.wav gap.wav knock.wav
finish LOCKED_BUTTON_CLICK

# A rising major arpeggio.
for note in C5 E5 G5; do tone "life_$note" 0.09 pluck "$note" fade q 0.002 0.09 0.03; done
tone life_C6 0.35 pluck C6 fade q 0.002 0.35 0.25
join LIFE_GAIN life_C5.wav life_E5.wav life_G5.wav life_C6.wav
finish LIFE_GAIN reverb 20

# One second of tick and tock, looped while the time runs out.
tone tick 0.03 square 2400 vol 0.5 highpass 1200 fade q 0.001 0.03 0.025
tone tock 0.03 square 1700 vol 0.5 highpass 900 fade q 0.001 0.03 0.025
s -r $rate -c 1 -n "$work/rest.wav" trim 0 0.47
join TIMER tick.wav rest.wav tock.wav rest.wav
finish TIMER

# A sparkling two-note chime for the hint and ask-a-friend buttons.
tone help_a 0.08 sine G6 fade q 0.002 0.08 0.04
tone help_b 0.3 sine C7 fade q 0.002 0.3 0.26
join HELP_CLICKED help_a.wav help_b.wav
finish HELP_CLICKED reverb 30

# A bright major chord with a lift.
tone right_a 0.12 pluck G5 fade q 0.002 0.12 0.04
chord right_b 0.6 pluck C6 E6 G6 fade q 0.002 0.6 0.45
join QUESTION_ANSWERD_CORRECTLY right_a.wav right_b.wav
finish QUESTION_ANSWERD_CORRECTLY reverb 25

# Two falling tones, soft and round.
tone wrong_a 0.22 triangle E4 lowpass 1500 fade q 0.01 0.22 0.06
tone wrong_b 0.45 triangle B3 lowpass 1200 fade q 0.01 0.45 0.3
join QUESTION_ANSWERD_INCORRECTLY wrong_a.wav wrong_b.wav
finish QUESTION_ANSWERD_INCORRECTLY

# A sinking sweep.
tone LIFE_LOST 0.6 sine 700-180 fade q 0.01 0.6 0.3 tremolo 12 40
finish LIFE_LOST

# A soft airy swell as a dialog comes up.
s -r $rate -c 1 -n "$work/DIALOG_OPENING.wav" synth 0.3 pinknoise bandpass 1800 1.5q fade q 0.12 0.3 0.16 vol 0.6
finish DIALOG_OPENING

# A light tap for each typed letter.
tone QA_CHAR_TYPE 0.025 triangle 2600 fade q 0.001 0.025 0.02
finish QA_CHAR_TYPE

# A low buzz for a typed answer that is wrong.
tone buzz 0.14 sawtooth 140 lowpass 800 fade q 0.005 0.14 0.04
join QA_WRONG_ANSWER buzz.wav gap.wav buzz.wav
finish QA_WRONG_ANSWER

# A rising shimmer as hints arrive.
tone HINT_GAIN 0.45 sine 700-1800 tremolo 18 50 fade q 0.01 0.45 0.2
finish HINT_GAIN reverb 30

# A small fanfare.
for note in C5 E5 G5; do tone "fan_$note" 0.14 pluck "$note" fade q 0.002 0.14 0.05; done
chord fan_end 1.1 pluck C5 G5 C6 fade q 0.002 1.1 0.8
join CERTIFICATE_AWARDED fan_C5.wav fan_E5.wav fan_G5.wav fan_end.wav
finish CERTIFICATE_AWARDED reverb 35

# A quick whoosh of air.
s -r $rate -c 1 -n "$work/CARD_THROW.wav" synth 0.3 whitenoise bandpass 2500 2q fade q 0.03 0.3 0.22 vol 0.6
finish CARD_THROW

# The background music: eight bars of soft pads under a slow plucked arpeggio, 24 seconds,
# faded at every bar so that the end joins the start without a click.
bars=("C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4" "C4 E4 G4" "E3 G3 B3" "F3 A3 C4" "G3 B3 D4")
parts=()
for i in "${!bars[@]}"; do
    read -r a b c <<<"${bars[$i]}"
    chord "pad$i" 3 sine "$a" "$b" "$c" fade q 0.4 3 0.4 vol 0.35
    notes=()
    for j in 0 1 2 3 4 5 6 7; do
        case $((j % 4)) in 0) n=$a ;; 1) n=$b ;; 2) n=$c ;; 3) n=$b ;; esac
        tone "arp${i}_$j" 0.375 pluck "$n" pitch 1200 fade q 0.005 0.375 0.3 vol 0.25
        notes+=("arp${i}_$j.wav")
    done
    join "arp$i" "${notes[@]}"
    s -m "$work/pad$i.wav" "$work/arp$i.wav" "$work/bar$i.wav"
    parts+=("bar$i.wav")
done
join BACKGROUND_LOOP "${parts[@]}"
finish BACKGROUND_LOOP lowpass 5000

ls -l "$out"
