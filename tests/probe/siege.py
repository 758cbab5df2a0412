"""Players who would hold the house: one who streams messages that want no reply as fast as the connection takes
them, and guests who never log in, each back as soon as it is closed; then many at once, from a process of their own
(crowd.py): many flooders, many who ask and never read, many frames left unfinished, and guests who send a byte.
None may keep an honest player waiting or out, nor grow the house without bound. These run alone, after every other
scenario, so that what they time is theirs.
"""

import json
import os
import socket
import subprocess
import sys
import threading
import time

from wire import ZONE, Player, encode

FLOOD_SECONDS = 12
MOST_GROWTH = 64 << 20  # bytes of the house's memory that a flood may add
LONGEST_P99 = 0.020  # seconds: an honest player's 99th reply time under a flood, or many flooders
STALL_P99 = 0.050  # seconds: the same beside a crowd that only holds the house's memory
SQUATTERS = 40
LOGINS = 60


CROWD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "crowd.py")
CROWD_SECONDS = 6  # an honest player's replies timed under each crowd
FRAME_SECONDS = 10  # on the house's clock, for a frame to come whole
BYTE_SQUATTERS = 2  # processes


def scenarios(house_pid):
    return [("the house: a flood", lambda player: flood(player, house_pid)), ("the house: squatters", squat),
            ("the house: many flooders", lambda player: crowd_run(player, house_pid, "flood", (32, 128))),
            ("the house: many who never read", lambda player: crowd_run(player, house_pid, "unread", (200, 500))),
            ("the house: unfinished frames", lambda player: crowd_run(player, house_pid, "unfinished", (1000,))),
            ("the house: a slow frame", slow_frame),
            ("the house: one-byte guests", byte_squat)]


class Crowd:
    """crowd.py on a process of its own, its connections in place once made."""

    def __init__(self, probe, shape, count, seconds, name):
        self.process = subprocess.Popen([sys.executable, CROWD, str(probe.port), shape, str(count), str(seconds), name],
                                        stdout=subprocess.PIPE, text=True)
        self.ready = json.loads(self.process.stdout.readline() or "{}")

    def done(self):
        line = self.process.stdout.readline()
        self.process.wait(30)
        return json.loads(line or "{}")


def timed_replies(player, seconds, house_pid):
    """An honest player's reply times to "getchips" every 10 ms for `seconds`, and the house's resident memory at
    most meanwhile."""
    times = []
    most = resident_bytes(house_pid) or 0
    began = time.monotonic()
    while time.monotonic() - began < seconds:
        asked = time.monotonic()
        player.chips()
        times.append(time.monotonic() - asked)
        most = max(most, resident_bytes(house_pid) or 0)
        time.sleep(0.01)
    return times, most


def crowd_run(player, house_pid, shape, counts):
    """For each count, that many hostile players of one shape beside an honest one, who must be answered within
    20 ms at the 99th percentile beside flooders, and 50 ms beside the others, while the house grows by 64 MiB at
    most."""
    bound = LONGEST_P99 if shape == "flood" else STALL_P99
    for count in counts:
        before = resident_bytes(house_pid)
        crowd = Crowd(player.probe, shape, count, CROWD_SECONDS + 2, f"{shape}{count}-")
        times, most = timed_replies(player, CROWD_SECONDS, house_pid)
        done = crowd.done()
        judge(player, f"{count} players ({shape}), {crowd.ready.get('ready', 0)} in and "
                      f"{crowd.ready.get('refused', 0)} refused, {done.get('closed', 0)} closed by the house, "
                      f"{done.get('streamed', 0) / (1 << 20):.0f} MiB sent", times, bound, before, most)
        player.books.sync(f"after {count} players ({shape})")


def slow_frame(player):
    """A player who sends a frame a byte at a time, a byte every tenth of the house's second: it is closed once the
    frame has not come whole in the house's time for one."""
    slow = Player(player.probe, "the house: a slow frame").login()
    frame = encode({"type": "command", "cmd": "getchips", "room": None, "params": {"padding": " " * 4096}})
    began = time.monotonic()
    limit = slow.house_seconds(FRAME_SECONDS)
    try:
        for byte in frame:
            slow.send_bytes(bytes([byte]))
            time.sleep(slow.house_seconds(0.1))
            slow.pump(0)
            if slow.closed or time.monotonic() - began > 3 * limit:
                break
    except Exception:  # noqa: BLE001: a closed connection is what is looked for
        slow.closed = True
    lasted = time.monotonic() - began
    slow.close()
    player.probe.figure(f"a frame sent a byte each 0.1 s of the house's clock: its connection closed after "
                        f"{lasted / slow.house_seconds(1):.1f} s of the house's clock")
    if lasted > 2 * limit:
        player.finding(f"a frame that came a byte at a time held its connection {lasted:.1f} s, more than twice the "
                       f"house's {FRAME_SECONDS} s")


def honest_logins(probe, scenario):
    """Sixty players log in one after another, each at once on its new connection: those kept out, and why."""
    kept_out = []
    for _ in range(LOGINS):
        honest = Player(probe, scenario)
        try:
            honest.login()
        except Exception as error:  # noqa: BLE001: a refusal or a stall, either is a player kept out
            kept_out.append(f"{honest.name}: {error}")
        finally:
            honest.close()
        time.sleep(0.2)
    return kept_out


def byte_squat(player):
    """Two processes of guests, each connecting, sending one byte and holding on as fast as it can; meanwhile sixty
    players log in one after another, each at once on its new connection. Every one of them gets in."""
    probe = player.probe
    crowds = [Crowd(probe, "squat", 900, 16, "") for _ in range(BYTE_SQUATTERS)]
    time.sleep(1)
    began = time.monotonic()
    kept_out = honest_logins(probe, "the house: one-byte guests")
    lasted = time.monotonic() - began + 1
    made = sum(crowd.done().get("done", 0) for crowd in crowds)
    probe.figure(f"{BYTE_SQUATTERS} processes of guests who send a byte connected {made} times, about "
                 f"{made / lasted / BYTE_SQUATTERS:.0f} a second each; {LOGINS - len(kept_out)} of {LOGINS} logins "
                 f"got in")
    if kept_out:
        player.finding(f"{len(kept_out)} of {LOGINS} logins kept out by guests who send a byte, the first "
                       f"{kept_out[0]}", sent={"type": "login", "zone": ZONE})


def resident_bytes(pid):
    """The house's resident memory, or None where it cannot be read (a house the probe did not start)."""
    if pid is None:
        return None
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) * 1024
    except OSError:
        return None
    return None


def judge(player, what, times, bound, before, most):
    """Prints what a run beside the honest player measured, and finds an honest p99 above `bound` or a house that
    grew by more than it may (`before` is None where its memory cannot be read)."""
    worst = p99(times)
    figures = f"{what}: an honest reply's p99 {worst * 1000:.1f} ms, longest {max(times) * 1000:.1f} ms"
    if before is not None:
        figures += f", the house {before / (1 << 20):.0f} MiB before and at most {most / (1 << 20):.0f} MiB"
    player.probe.figure(figures)
    if worst > bound:
        player.finding(f"{what}: an honest player's p99 reply took {worst * 1000:.1f} ms, above {bound * 1000:.0f} ms")
    if before is not None and most - before > MOST_GROWTH:
        player.finding(f"{what}: the house grew by {(most - before) / (1 << 20):.0f} MiB, above {MOST_GROWTH >> 20} MiB")


def p99(times):
    ordered = sorted(times)
    return ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]


def flood(player, house_pid):
    """A second player of the same house streams heartbeats, which the house answers with nothing, in bursts of half
    a MiB for 12 s, reading nothing; meanwhile the honest player asks for its balance every 10 ms."""
    flooder = Player(player.probe, "the house: a flood").login()
    burst = encode({"type": "command", "cmd": "HTBT", "room": None, "params": {}}) * 8192
    stop = threading.Event()
    streamed = [0]
    ended = []

    def stream():
        flooder.sock.setblocking(True)
        try:
            while not stop.is_set():
                flooder.sock.sendall(burst)
                streamed[0] += len(burst)
        except OSError as error:
            ended.append(str(error))

    before = resident_bytes(house_pid)
    most = before or 0
    thread = threading.Thread(target=stream, daemon=True)
    thread.start()
    times = []
    began = time.monotonic()
    while time.monotonic() - began < FLOOD_SECONDS:
        asked = time.monotonic()
        player.chips()
        times.append(time.monotonic() - asked)
        most = max(most, resident_bytes(house_pid) or 0)
        time.sleep(0.01)
    stop.set()
    thread.join(10)
    flooder.close()
    judge(player, f"a flood of {streamed[0] / (1 << 20):.0f} MiB in {FLOOD_SECONDS} s", times, LONGEST_P99, before,
          most)
    if ended:
        player.finding(f"the house ended the flooder's connection ({ended[0]}) rather than holding it back")
    player.books.sync("after a flood")


def squat(player):
    """Forty guests connect and never log in, each connecting again as soon as it is closed; meanwhile sixty players
    log in one after another, each at once on its new connection. Every one of them gets in."""
    probe = player.probe
    stop = threading.Event()
    reopened = [0]

    def squatter():
        while not stop.is_set():
            try:
                with socket.create_connection(("127.0.0.1", probe.port), timeout=5) as sock:
                    sock.settimeout(0.5)
                    while not stop.is_set():
                        try:
                            if not sock.recv(4096):
                                break
                        except socket.timeout:
                            continue
            except OSError:
                time.sleep(0.001)
            reopened[0] += 1

    threads = [threading.Thread(target=squatter, daemon=True) for _ in range(SQUATTERS)]
    for thread in threads:
        thread.start()
    time.sleep(1)  # until they fill every guest's place
    kept_out = honest_logins(probe, "the house: squatters")
    stop.set()
    for thread in threads:
        thread.join(2)
    probe.figure(f"{SQUATTERS} squatting guests connected {reopened[0]} times; {LOGINS - len(kept_out)} of {LOGINS} "
                 f"logins got in")
    if kept_out:
        player.finding(f"{len(kept_out)} of {LOGINS} logins kept out by {SQUATTERS} squatting guests, the first "
                       f"{kept_out[0]}", sent={"type": "login", "zone": ZONE})
