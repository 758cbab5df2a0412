"""The client against a server that never reads: a small server of the probe's own logs the client in, then pushes
heartbeats as fast as the connection takes them and reads nothing more, so that every answer of the client waits. The
client must hold what waits within its bounds, take its network road, and stay within its memory budget meanwhile.
This runs alone, after the house's runs, so that what it times is its own.
"""

import json
import socket
import struct
import subprocess
import threading
import time

from wire import encode

LABEL = "the client: a server that never reads"
SECONDS = 30  # of the flood, at most
SLICE = 2  # seconds of frames that the driver measures at a time
BUDGET = 64 << 20  # the client's resident memory at most (docs/bench.md)
HEARTBEAT = encode({"type": "response", "cmd": "CHTBT", "params": {}})


def frames_of(sock):
    """The client's messages, one at a time, until the connection ends."""
    buffer = b""
    while True:
        while len(buffer) >= 4 and len(buffer) >= 4 + struct.unpack(">I", buffer[:4])[0]:
            length = struct.unpack(">I", buffer[:4])[0]
            yield buffer[4:4 + length]
            buffer = buffer[4 + length:]
        data = sock.recv(65536)
        if not data:
            return
        buffer += data


def memory(pid):
    """The process's resident and peak resident bytes, or none once it has gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            fields = dict(line.split(":", 1) for line in status if ":" in line)
        return int(fields["VmRSS"].split()[0]) * 1024, int(fields["VmHWM"].split()[0]) * 1024
    except (OSError, KeyError, ValueError):
        return None


class DeafServer:
    """Answers the login, the rooms and the balance, then floods and never reads again."""

    def __init__(self):
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.flooding = threading.Event()
        self.flood_began = None
        self.cut_after = None  # seconds from the flood's start to the client's end of the connection
        self.pushed = 0
        self.stop = threading.Event()
        self.error = None
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        try:
            self.listener.settimeout(20)
            sock, _ = self.listener.accept()
            with sock:
                self.log_in(sock)
                self.flood(sock)
        except Exception as error:  # noqa: BLE001: told in the report as the probe's own fault
            self.error = f"{type(error).__name__}: {error}"

    def log_in(self, sock):
        answered = set()
        for body in frames_of(sock):
            message = json.loads(body)
            cmd = message.get("cmd")
            if message.get("type") == "login":
                sock.sendall(encode({"type": "login"}))
            elif cmd == "getrooms":
                sock.sendall(encode({"type": "response", "cmd": "availRooms", "params": {"listrooms": "ERoulette"}}))
            elif cmd == "getchips":
                sock.sendall(encode({"type": "response", "cmd": "chips", "params": {"realchips": 1000.0}}))
            answered.add(message.get("type") if message.get("type") == "login" else cmd)
            if {"login", "getrooms", "getchips"} <= answered:
                return
        raise RuntimeError("the client left before it was logged in")

    def flood(self, sock):
        burst = HEARTBEAT * 8192
        self.flood_began = time.monotonic()
        self.flooding.set()
        try:
            while not self.stop.is_set() and time.monotonic() - self.flood_began < SECONDS:
                sock.sendall(burst)
                self.pushed += len(burst)
        except OSError:  # the client has closed its end
            self.cut_after = time.monotonic() - self.flood_began


def run(probe, drive):
    """Starts the client on the driver, in real time, against a deaf server, and measures it."""
    server = DeafServer()
    client = subprocess.Popen([drive, "--server", f"127.0.0.1:{server.port}", "--forget-sent"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    peak = [0]
    watching = threading.Event()

    def watch():
        while not watching.is_set():
            seen = memory(client.pid)
            if seen:
                peak[0] = max(peak[0], seen[1])
            time.sleep(0.05)

    watcher = threading.Thread(target=watch, daemon=True)
    watcher.start()
    slices = []
    scene = None
    before = None
    try:
        client.stdin.write("login probe probe-secret\n")
        client.stdin.flush()
        if server.flooding.wait(20):
            before = memory(client.pid)
            for _ in range(SECONDS // SLICE):
                client.stdin.write(f"frames {SLICE}\n")
                client.stdin.flush()
                line = client.stdout.readline()
                if not line:
                    break
                slices.append(json.loads(line))
                if server.cut_after is not None and len(slices) * SLICE > server.cut_after + SLICE:
                    break
            client.stdin.write("scene\n")
            client.stdin.flush()
            scene = json.loads(client.stdout.readline() or '""')
            seen = memory(client.pid)
            if seen:
                peak[0] = max(peak[0], seen[1])
    except OSError:  # the client has ended: told below
        pass
    finally:
        watching.set()
        server.stop.set()
        try:
            client.stdin.close()
        except OSError:
            pass
        try:
            client.wait(10)
        except subprocess.TimeoutExpired:
            client.kill()
            client.wait()
        server.thread.join(5)
        server.listener.close()

    if before is None:
        probe.errors.append(f"{LABEL}: the client was not logged in: {server.error or ''} {client.stderr.read()}")
        return
    if server.error:
        probe.errors.append(f"{LABEL}: {server.error}")
    mib = 1 << 20
    p99 = max((s["p99_ms"] for s in slices), default=0)
    longest = max((s["max_ms"] for s in slices), default=0)
    road = f"took the network road after {server.cut_after:.1f} s" if server.cut_after is not None else \
        f"was still connected after {SECONDS} s"
    probe.figure(f"a server that never reads pushed {server.pushed / mib:.0f} MiB of heartbeats: the client "
                 f"{before[0] / mib:.0f} MiB before and at most {peak[0] / mib:.0f} MiB, {road}, frames' p99 at "
                 f"most {p99:.1f} ms and the longest {longest:.0f} ms in {len(slices)} slices of {SLICE} s, "
                 f"then at {scene}")
    if server.cut_after is None:
        probe.finding(LABEL, f"the client did not take its network road within {SECONDS} s", None, None)
    if peak[0] > BUDGET:
        probe.finding(LABEL, f"the client grew to {peak[0] / mib:.0f} MiB, above {BUDGET // mib} MiB", None, None)
