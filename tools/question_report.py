#!/usr/bin/python3
"""Prints the shape of question files: kinds, difficulty along the series, answer positions,
milestones and text lengths, one file after another.

    tools/question_report.py assets/Json_files/ENGLISH_questions.json [more files...]
"""

import argparse
import json
import statistics
import sys
import unicodedata
from collections import Counter
from pathlib import Path

KINDS = [
    ("guessThePicture_JSON", "multiple choice, picture"),
    ("withoutPicture_JSON", "multiple choice, text"),
    ("trueFalse_JSON", "true/false"),
    ("QA_JSON", "typed answer"),
]
STRETCHES = 10
# The game's own limits on a question's texts, in bytes, and on a typed answer, in keys.
TEXT_BYTES = 2048
TYPED_LETTERS = 20


def cells(text):
    """How wide a text is on screen, in cells of a Latin letter: wide (CJK) characters take two,
    combining marks none."""
    width = 0
    for ch in unicodedata.normalize("NFC", text):
        if unicodedata.category(ch) in ("Mn", "Me", "Cf"):
            continue
        width += 2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1
    return width


def keys(text):
    """The keys a typed answer takes: letters with their marks, spaces and apostrophes aside."""
    return sum(1 for ch in unicodedata.normalize("NFC", text)
               if ch not in " '" and unicodedata.category(ch) not in ("Mn", "Mc", "Me") and ch != "\u0e33")


def questions(document):
    """(identity, kind, question) for every question the file holds."""
    for kind, _ in KINDS:
        for number, question in document.get(kind, {}).items():
            yield f"{kind}_ID_{number}", kind, question


def bar(count, total, width=30):
    return "#" * round(width * count / total) if total else ""


def kinds_section(bank):
    lines = ["Kinds"]
    total = len(bank)
    for kind, name in KINDS:
        count = sum(1 for k, _ in bank.values() if k == kind)
        lines.append(f"  {name:<26}{count:>6}  {100 * count / max(total, 1):5.1f}%  {bar(count, total)}")
    return lines


def difficulty_section(schedule, bank):
    lines = ["Difficulty along the series (1 easy, 3 hard)",
             f"  {'questions':<16}{'easy':>6}{'medium':>8}{'hard':>6}{'mean':>7}"]
    size = max(1, -(-len(schedule) // STRETCHES))
    for start in range(0, len(schedule), size):
        stretch = [bank[i][1].get("difficulty") for i in schedule[start:start + size] if i in bank]
        counts = Counter(stretch)
        known = [d for d in stretch if isinstance(d, int)]
        mean = f"{statistics.mean(known):7.2f}" if known else f"{'-':>7}"
        lines.append(f"  {start + 1:>5}-{start + len(stretch):<10}{counts[1]:>6}{counts[2]:>8}{counts[3]:>6}{mean}")
    return lines


def answers_section(bank):
    positions = Counter()
    truths = Counter()
    for kind, question in bank.values():
        answers = question.get("answers", [])
        if kind in ("guessThePicture_JSON", "withoutPicture_JSON"):
            positions.update(i + 1 for i, a in enumerate(answers) if a.get("correct"))
        elif kind == "trueFalse_JSON" and answers:
            truths[answers[0].get("answer")] += 1
    total = sum(positions.values())
    lines = ["Correct answer of multiple choice, by position"]
    lines += [f"  {p}: {positions[p]:>5}  {bar(positions[p], total)}" for p in range(1, 5)]
    lines.append(f"True/false: {truths['true']} true, {truths['false']} false")
    return lines


def milestones_section(schedule):
    total = len(schedule)
    first, second = total // 5, total // 5 * 3
    return [f"Series: {total} questions; milestones after question {first} (5 lives) and {second} (10 lives)"]


def lengths_section(bank):
    texts = {"question": [], "answer": [], "fun fact": []}
    typed = []
    for identity, (kind, question) in bank.items():
        texts["question"].append((question.get("question", ""), identity))
        texts["fun fact"].append((question.get("fun_fact", ""), identity))
        for answer in question.get("answers", []):
            if isinstance(answer, dict) and kind != "trueFalse_JSON":
                texts["answer"].append((answer.get("answer", ""), identity))
            elif isinstance(answer, str):
                typed.append((answer, identity))
    lines = ["Lengths in screen cells (a CJK character is two)",
             f"  {'text':<10}{'median':>7}{'95%':>6}{'longest':>8}  longest in"]
    for name, items in texts.items():
        if not items:
            continue
        widths = sorted(cells(text) for text, _ in items)
        text, identity = max(items, key=lambda item: cells(item[0]))
        p95 = widths[min(len(widths) - 1, int(0.95 * len(widths)))]
        lines.append(f"  {name:<10}{statistics.median(widths):>7.0f}{p95:>6}{cells(text):>8}  {identity}")
    over = [identity for name in ("question", "fun fact") for text, identity in texts[name]
            if len(text.encode("utf-8")) > TEXT_BYTES]
    lines.append(f"  texts over {TEXT_BYTES} bytes: {', '.join(over) or 'none'}")
    if typed:
        longest, identity = max(typed, key=lambda item: keys(item[0]))
        lines.append(f"  typed answers: longest {keys(longest)} of {TYPED_LETTERS} keys ({identity}: {longest})")
    return lines


def report(path):
    document = json.loads(Path(path).read_text(encoding="utf-8"))
    schedule = document.get("schedule", [])
    bank = {identity: (kind, question) for identity, kind, question in questions(document)}
    missing = [i for i in schedule if i not in bank]
    unscheduled = sorted(set(bank) - set(schedule))
    sections = [[f"== {Path(path).name}"], milestones_section(schedule), kinds_section(bank),
                difficulty_section(schedule, bank), answers_section(bank), lengths_section(bank)]
    if missing or unscheduled:
        sections.append([f"Scheduled but missing: {len(missing)}; held but not scheduled: {len(unscheduled)}"])
    return "\n\n".join("\n".join(lines) for lines in sections)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+", help="question files")
    arguments = parser.parse_args()
    status = 0
    for path in arguments.files:
        try:
            print(report(path), end="\n\n")
        except (OSError, ValueError, AttributeError, TypeError) as fault:
            print(f"{path}: {fault}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
