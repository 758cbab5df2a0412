#!/usr/bin/env python3
"""A hostile probe of the practice house over a real socket: every room played many rounds and held to the books,
then sent bad stakes, bad orders and bad packed strings. Prints each finding, with the room, what was sent and what
came back, and exits with 1 if there was any (docs/probe.md).

Usage: probe.py --house build/bin/casino-house [--drive build/bin/casino-drive] [--rate N] [--rounds N]
                [--timed-rounds N] [--seed N] [--only REGEX]
       probe.py --port PORT --rate N ...   (a house that is already running, with that clock rate)
"""

import argparse
import os
import re
import subprocess
import sys
import threading
import time
import traceback

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import across  # noqa: E402
import board_rooms  # noqa: E402
import boards  # noqa: E402
import card_rooms  # noqa: E402
import deaf_server  # noqa: E402
import siege  # noqa: E402
import slot_bingo  # noqa: E402
from books import Stall  # noqa: E402
from wire import Player, short  # noqa: E402


class Probe:
    def __init__(self, port, rate, seed, rounds, timed_rounds):
        self.port = port
        self.rate = rate
        self.seed = seed
        self.rounds = rounds
        self.timed_rounds = timed_rounds
        self.lock = threading.Lock()
        self.findings = {}
        self.errors = []
        self.accounts = 0
        self.rounds_played = {}
        self.tallies = {}
        self.figures = []
        # Far fewer logins at once than the 32 guests the house lets wait.
        self.logins = threading.Semaphore(8)

    def account_name(self, label):
        with self.lock:
            self.accounts += 1
            return f"probe{self.accounts}-{label.lower()}"[:64]

    def tally(self, what, count=1):
        """Counts something done that the report tells, such as jackpots answered by Take."""
        with self.lock:
            self.tallies[what] = self.tallies.get(what, 0) + count

    def figure(self, text):
        """A measurement that the report tells."""
        with self.lock:
            self.figures.append(text)

    def played(self, room, rounds=1):
        with self.lock:
            self.rounds_played[room] = self.rounds_played.get(room, 0) + rounds

    def finding(self, room, what, sent, got):
        key = (room, re.sub(r"-?\d[\d.e+-]*", "#", what))
        with self.lock:
            if key in self.findings:
                self.findings[key]["count"] += 1
            else:
                self.findings[key] = {"room": room, "what": what, "sent": short(sent), "got": short(got), "count": 1}

    def run(self, label, scenario):
        player = Player(self, label)
        try:
            with self.logins:
                player.login()
            scenario(player)
        except Stall as stall:
            self.finding(label, f"{getattr(scenario, '__name__', 'a scenario')}: {stall}", player.last_sent, None)
        except Exception:  # a fault of the probe's own: reported apart, and the run fails
            with self.lock:
                self.errors.append(f"{label}:\n{traceback.format_exc()}")
        finally:
            player.close()


def scenarios(probe):
    rooms = {board.room: board_rooms.BoardRoom(probe, board) for board in boards.rooms()}
    rooms.update(card_rooms.rooms(probe))
    rooms.update(slot_bingo.rooms(probe))
    runs = [run for room in rooms.values() for run in room.scenarios()]
    return runs + across.scenarios(probe, rooms)


def start_house(path, rate, seed):
    house = subprocess.Popen([path, "--port", "0", "--clock-rate", str(rate), "--seed", str(seed)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = house.stdout.readline()
    match = re.search(r":(\d+)\s*$", line)
    if not match:
        house.kill()
        sys.exit(f"the house did not say where it listens: {line!r} {house.stderr.read()}")
    return house, int(match.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--house", help="the casino-house program to start on a free loopback port")
    parser.add_argument("--port", type=int, help="the port of a house already running on loopback")
    parser.add_argument("--drive", help="the casino-drive program: the client against a server that never reads")
    parser.add_argument("--rate", type=int, default=10, help="the house's clock rate (casino-house --clock-rate)")
    parser.add_argument("--seed", type=int, default=1, help="the house's seed and the probe's")
    parser.add_argument("--rounds", type=int, default=400, help="rounds of each player-spun room")
    parser.add_argument("--timed-rounds", type=int, default=8, help="rounds of each player of a timed room")
    parser.add_argument("--timeout", type=int, default=900, help="seconds after which a scenario still running fails")
    parser.add_argument("--only", default="", help="only the rooms whose names this regular expression finds")
    args = parser.parse_args()
    if bool(args.house) == bool(args.port):
        parser.error("give --house or --port")

    house, port = start_house(args.house, args.rate, args.seed) if args.house else (None, args.port)
    probe = Probe(port, args.rate, args.seed, args.rounds, args.timed_rounds)
    runs = [(label, scenario) for label, scenario in scenarios(probe) if re.search(args.only, label)]
    # After the others, one at a time: they time the house under a siege of their own.
    alone = [(label, scenario) for label, scenario in siege.scenarios(house.pid if house else None)
             if re.search(args.only, label)]
    began = time.monotonic()
    try:
        threads = [(run[0], threading.Thread(target=probe.run, args=run, daemon=True)) for run in runs]
        for _, thread in threads:
            thread.start()
        for label, thread in threads:
            thread.join(max(0.0, began + args.timeout - time.monotonic()))
            if thread.is_alive():
                probe.errors.append(f"{label}: still running after {args.timeout} s")
        for run in alone:
            probe.run(*run)
        runs += alone
        if args.drive and re.search(args.only, deaf_server.LABEL):
            deaf_server.run(probe, args.drive)
            runs.append((deaf_server.LABEL, None))
        if house and house.poll() is not None:
            probe.finding("the house", f"it ended with status {house.returncode}", None, house.stderr.read())
    finally:
        if house:
            house.kill()
            house.wait()

    rooms = sorted({label for label, _ in runs})
    print(f"{len(runs)} scenarios in {len(rooms)} rooms, {probe.accounts} players, "
          f"{sum(probe.rounds_played.values())} rounds, {time.monotonic() - began:.0f} s, house clock x{args.rate}")
    print("rounds: " + ", ".join(f"{room} {count}" for room, count in sorted(probe.rounds_played.items())))
    if probe.tallies:
        print("also: " + ", ".join(f"{what} {count}" for what, count in sorted(probe.tallies.items())))
    for figure in probe.figures:
        print(f"measured: {figure}")
    for finding in sorted(probe.findings.values(), key=lambda f: f["room"]):
        times = f" ({finding['count']} times)" if finding["count"] > 1 else ""
        print(f"\nFINDING {finding['room']}: {finding['what']}{times}\n  sent: {finding['sent']}\n"
              f"  got:  {finding['got']}")
    for error in probe.errors:
        print(f"\nPROBE ERROR {error}")
    if not probe.findings and not probe.errors:
        print("No findings.")
    return 1 if probe.findings or probe.errors else 0


if __name__ == "__main__":
    sys.exit(main())
