"""Players who would hold the house: one who streams messages that want no reply as fast as the connection takes
them, and guests who never log in, each back as soon as it is closed. Neither may keep an honest player waiting or
out, nor grow the house without bound. These run alone, after every other scenario, so that what they time is theirs.
"""

import socket
import threading
import time

from wire import ZONE, Player, encode

FLOOD_SECONDS = 12
MOST_GROWTH = 64 << 20  # bytes of the house's memory that a flood may add
LONGEST_P99 = 0.020  # seconds: an honest player's 99th reply time under a flood
SQUATTERS = 40
LOGINS = 60


def scenarios(house_pid):
    return [("the house: a flood", lambda player: flood(player, house_pid)), ("the house: squatters", squat)]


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
    worst = p99(times)
    figures = f"a flood of {streamed[0] / (1 << 20):.0f} MiB in {FLOOD_SECONDS} s: an honest reply's p99 " \
              f"{worst * 1000:.1f} ms, longest {max(times) * 1000:.1f} ms"
    if before is not None:
        figures += f", the house {before / (1 << 20):.0f} MiB before and at most {most / (1 << 20):.0f} MiB during it"
    player.probe.figure(figures)
    if worst > LONGEST_P99:
        player.finding(f"under a flood an honest player's p99 reply took {worst * 1000:.1f} ms, above "
                       f"{LONGEST_P99 * 1000:.0f} ms")
    if before is not None and most - before > MOST_GROWTH:
        player.finding(f"a flood grew the house by {(most - before) / (1 << 20):.0f} MiB, above "
                       f"{MOST_GROWTH >> 20} MiB")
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
    kept_out = []
    for number in range(LOGINS):
        honest = Player(probe, "the house: squatters")
        try:
            honest.login()
        except Exception as error:  # noqa: BLE001: a refusal or a stall, either is a player kept out
            kept_out.append(f"{honest.name}: {error}")
        finally:
            honest.close()
        time.sleep(0.2)
    stop.set()
    for thread in threads:
        thread.join(2)
    probe.figure(f"{SQUATTERS} squatting guests connected {reopened[0]} times; {LOGINS - len(kept_out)} of {LOGINS} "
                 f"logins got in")
    if kept_out:
        player.finding(f"{len(kept_out)} of {LOGINS} logins kept out by {SQUATTERS} squatting guests, the first "
                       f"{kept_out[0]}", sent={"type": "login", "zone": ZONE})
