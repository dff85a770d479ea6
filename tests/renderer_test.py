#!/usr/bin/env python3
"""Plays the same frames twice in a real window on a display of its own, once drawn by SDL's
software renderer and once through OpenGL, and compares screenshots of the title, the field with
doves, a panel, a popup over a panel, the merge game, the night field and a widened window.

usage: tests/renderer_test.py BUILD_FOLDER [SHOTS_FOLDER]

The shots and a picture of where each pair differs are kept in SHOTS_FOLDER, when one is given.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RENDERERS = ["software", "opengl"]
SHOTS = ["title", "field", "panel", "popup", "minigame", "night", "widened"]

# How far the two renderers may draw apart, measured with Mesa's llvmpipe standing in for a card.
# A pixel differs when one of its channels is more than OVER apart, of 255. Both renderers filter
# scaled pictures, round their edges and blend their texts a little differently, so a shot differs
# on average by a fraction of a shade, in a thin line along edges and glyphs. A wrong blend, a lost
# picture or a shifted layout differs by far more.
OVER = 48
MOST_MEAN = 1.0  # Of 255, over every channel of every pixel.
MOST_SHARE = 0.5  # Per cent of the pixels.

PATIENCE = 10  # Seconds of game time to wait for a button.


class Player:
    """The scripted player, in a window."""

    def __init__(self, build, data, renderer, log):
        environment = dict(os.environ, SDL_RENDER_DRIVER=renderer, SDL_VIDEODRIVER="x11")
        self.process = subprocess.Popen(
            [build / "playtest", "--data", data, "--window"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, env=environment)

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"playtest ended at '{command}'")
        answer = json.loads(line)
        if not answer["ok"]:
            raise RuntimeError(f"'{command}': {answer['error']}")
        return answer

    def find(self, action):
        for button in self.do("look")["buttons"]:
            if button["action"] == action:
                return button["x"], button["y"]
        return None

    def wait_for(self, action):
        """Waits until the button is there and has come to rest, and answers where it is."""
        last = None
        for _ in range(int(PATIENCE * 10)):
            point = self.find(action)
            if point and point == last:
                return point
            last = point
            self.do("wait 0.1")
        raise RuntimeError(f"no button {action} on {self.do('look')['scene']}")

    def tap(self, action):
        x, y = self.wait_for(action)
        self.do(f"tap {x} {y}")

    def tap_if_there(self, action):
        point = self.find(action)
        if point:
            self.do(f"tap {point[0]} {point[1]}")
        return point is not None

    def quit(self):
        self.process.stdin.close()
        return self.process.wait(timeout=60)


def prepare(player):
    """A returning player with 60 doves of 30 levels on the field and the night field open."""
    keys = [
        "FirstConnect int -1", "TUTORIAL int 31", "MUTANTOPEN1 bool true",
        "firstRewoard bool false", "ATTENDANCE_CHECK__IS_AUTO_CHECK bool false",
        "DOVEMAXCOUNT int 60", "LIMIT_OVER bool true", "GPGSDOVECOUNT int 66",
        "MINIGAMETIME2 float 6",
    ]
    keys += [f"BOOLDOVE{number} bool true" for number in range(1, 67)]
    keys += [f"DOVE{number} int 2" for number in range(1, 31)]
    keys += [f"DOVE{number} int 2" for number in range(61, 67)]
    for key in keys:
        player.do("set " + key)


def dismiss_popups(player):
    ways_past = ["AttendanceCheck_Off", "DogamPanelActive", "GlimmorPanelActiveFalse",
                 "ReviewPanelActiveFalse", "FaceBookPanelActiveFalse", "FirstFreeDIA"]
    for _ in range(20):
        if not any(player.tap_if_there(way) for way in ways_past):
            return
        player.do("wait 0.5")


def play(player, shots):
    def shot(name):
        player.do(f"shot {shots / (name + '.png')}")

    prepare(player)
    player.do("start")
    player.wait_for("OnStartButtonClick")
    player.do("wait 1")
    shot("title")
    player.tap("OnStartButtonClick")
    player.do("wait 3")
    dismiss_popups(player)
    player.wait_for("Food_ButtonUp")
    player.do("wait 2")
    shot("field")

    player.tap("ItemActivePanel")
    player.do("wait 1")
    shot("panel")
    player.do("back")
    player.do("wait 1")

    player.tap("ItemActivePanel")
    player.tap("Panel_Change:2")
    player.tap("SelectBtn:1")
    player.tap("Background_Buy:bg1")
    player.do("wait 1")
    shot("popup")
    player.do("back")
    player.do("back")
    player.do("wait 1")

    player.tap("ContentsActivePanel")
    player.tap("ContentsSeason1_Active:1")
    player.tap("MiniGamePopupOpen")
    player.tap("GameStart")
    player.do("wait 3")
    shot("minigame")
    player.do("back")
    player.tap("MainSceneMove")
    player.do("wait 3")
    dismiss_popups(player)

    player.tap("Basic_ActiveField_WithAnimation:_2")
    player.do("wait 3")
    shot("night")

    player.do("resize 800 900")
    player.do("wait 1")
    shot("widened")


def start_display(work):
    """Starts Xvfb and answers it and its display's name."""
    read, write = os.pipe()
    # Without -noreset the server starts afresh whenever its last client leaves.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"], pass_fds=[write], stderr=open(work / "xvfb.log", "w"))
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[2])
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        shots = Path(sys.argv[2]).resolve() if len(sys.argv) == 3 else work / "shots"
        server, display = start_display(work)
        os.environ["DISPLAY"] = display
        try:
            for renderer in RENDERERS:
                (shots / renderer).mkdir(parents=True, exist_ok=True)
                log_file = work / f"{renderer}.log"
                with open(log_file, "w") as log:
                    player = Player(build, work / renderer, renderer, log)
                    try:
                        play(player, shots / renderer)
                    finally:
                        player.quit()
                said = log_file.read_text()
                if f"Drawing with SDL's {renderer} renderer" not in said:
                    sys.exit(f"FAILED: the {renderer} renderer did not draw. The log:\n{said}")
                print(next(line for line in said.splitlines() if "Drawing with" in line))
        finally:
            server.terminate()
            server.wait()

        far = []
        for name in SHOTS:
            pair = [str(shots / renderer / (name + ".png")) for renderer in RENDERERS]
            compared = subprocess.run(
                [build / "compare-shots", *pair, "--over", str(OVER), "--most-mean",
                 str(MOST_MEAN), "--most-share", str(MOST_SHARE), "--difference",
                 str(shots / (name + "-difference.png"))], stdout=subprocess.PIPE, text=True)
            print(compared.stdout.strip())
            if compared.returncode != 0:
                far.append(name)
        if far:
            sys.exit("FAILED: the renderers draw apart in " + ", ".join(far))
        print("Both renderers drew every shot alike.")


if __name__ == "__main__":
    main()
