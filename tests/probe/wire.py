"""One player of the probe on one connection to the house: frames, the session's commands, and the clock.

A frame is a 4-byte big-endian length and that many bytes of JSON (docs/protocol.md). The player answers heartbeats
by itself and hands every top-up to its books; everything else waits in its inbox for the scenario to take.
"""

import json
import re
import select
import socket
import struct
import time

from books import Books, Stall

ZONE = "checkingserver"
VERSION = 79
MAX_FRAME = 1 << 20


def encode(message):
    body = json.dumps(message, separators=(",", ":"), allow_nan=False).encode()
    return struct.pack(">I", len(body)) + body


# An amount as the house writes it: whole cents, with no hair of a double's rounding beyond them.
CENTS = re.compile(r"-?\d+(\.\d{1,2})?")
# A text that is a number with a fraction, which only an amount is.
FRACTION = re.compile(r"-?\d*\.\d+([eE][-+]?\d+)?|-?\d+[eE][-+]?\d+")


def off_cents(message):
    """The numbers of a message, as its JSON writes them, that are no whole number of cents."""
    found = []

    def number(text):
        if not CENTS.fullmatch(text):
            found.append(text)
        return float(text)

    def walk(value):
        if isinstance(value, dict):
            for item in value.values():
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
        elif isinstance(value, str) and FRACTION.fullmatch(value) and not CENTS.fullmatch(value):
            found.append(repr(value))

    return number, walk, found


def short(message, limit=400):
    """A message as a report quotes it."""
    if message is None:
        return "nothing"
    text = message if isinstance(message, str) else json.dumps(message, separators=(",", ":"))
    return text if len(text) <= limit else text[: limit - 15] + f"... ({len(text)} bytes)"


def is_response(message, cmd=None):
    return message.get("type") == "response" and (cmd is None or message.get("cmd") == cmd)


def params_of(message):
    return message.get("params") or {}


class Player:
    """One account, logged in on a connection of its own. Its room is the one last joined."""

    def __init__(self, probe, label):
        self.probe = probe
        self.label = label  # the room that findings name
        self.name = probe.account_name(label)
        self.password = "probe-secret"
        self.sock = None
        self.buffer = bytearray()
        self.inbox = []
        self.room = None
        self.last_sent = None
        self.closed = False
        self.books = Books(self)

    # The house's clock, as far as this side can tell: it runs `rate` times as fast as ours.
    def now(self):
        return time.monotonic()

    def house_seconds(self, seconds):
        """Real seconds that `seconds` of the house's clock take."""
        return seconds / self.probe.rate

    def finding(self, what, sent=None, got=None, room=None):
        self.probe.finding(room or self.label, what, self.last_sent if sent is None else sent, got)

    # The connection.

    def connect(self):
        self.sock = socket.create_connection(("127.0.0.1", self.probe.port), timeout=5)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.sock.setblocking(False)
        self.buffer = bytearray()
        self.inbox = []
        self.closed = False
        self.room = None

    def login(self, again=False):
        """Logs in on a new connection; `again`: the same account, whose books go on."""
        self.connect()
        self.send({"type": "login", "zone": ZONE, "user": self.name, "password": self.password,
                   "params": {"password": self.password, "uitype": 1, "version": VERSION}})
        reply = self.wait(lambda m: m.get("type") in ("login", "loginError"), 5)
        if not reply or reply.get("type") != "login":
            raise Stall(f"login of {self.name} answered {short(reply)}")
        if again:
            self.books.check(self.chips(), "logging in again")
        else:
            self.books.start(self.chips())
        return self

    def close(self):
        if self.sock:
            try:
                self.sock.close()
            except OSError:
                pass
        self.sock = None
        self.closed = True
        self.room = None

    def send(self, message, quiet=False):
        self.send_bytes(encode(message))
        if not quiet:
            self.last_sent = message

    def send_bytes(self, data):
        if self.closed or not self.sock:
            raise Stall("the connection is closed")
        view = memoryview(data)
        deadline = self.now() + 5
        while view:
            try:
                sent = self.sock.send(view)
                view = view[sent:]
            except BlockingIOError:
                if self.now() > deadline:
                    raise Stall("the house reads nothing more")
                select.select([], [self.sock], [], 0.05)
            except OSError as error:
                self.closed = True
                raise Stall(f"the connection ended: {error}")

    def command(self, cmd, params=None, zone=False, quiet=False):
        self.send({"type": "command", "cmd": cmd, "room": None if zone else self.room, "params": params or {}},
                  quiet=quiet)

    # Reading.

    def pump(self, timeout):
        """Reads what comes within `timeout` seconds (0: what has come), and files it."""
        if self.closed:
            return
        ready, _, _ = select.select([self.sock], [], [], max(0.0, timeout))
        if not ready:
            return
        while True:
            try:
                chunk = self.sock.recv(1 << 16)
            except BlockingIOError:
                break
            except OSError:
                chunk = b""
            if not chunk:
                self.closed = True
                break
            self.buffer += chunk
        while len(self.buffer) >= 4:
            length = struct.unpack(">I", self.buffer[:4])[0]
            if length > MAX_FRAME:
                self.finding(f"a frame of {length} bytes, above the 1 MiB a client reads")
                self.closed = True
                return
            if len(self.buffer) < 4 + length:
                break
            body = bytes(self.buffer[4:4 + length])
            del self.buffer[:4 + length]
            number, walk, found = off_cents(body)
            try:
                message = json.loads(body, parse_float=number)
            except ValueError:
                self.finding("a frame that is no JSON", got=body[:200].decode(errors="replace"))
                continue
            walk(message)
            if found:
                self.finding(f"an amount told as {found[0]}, not whole cents", got=message)
            self.file(message)

    def file(self, message):
        if is_response(message, "CHTBT"):
            self.command("HTBT", zone=True, quiet=True)
        elif is_response(message, "refreshChips"):
            self.books.top_up(message)
        else:
            self.inbox.append(message)

    def wait(self, match, timeout=5.0):
        """The first message that `match` takes (a response's cmd, or a test of the message), taken from the inbox;
        None if none comes within `timeout` real seconds."""
        test = (lambda m: is_response(m, match)) if isinstance(match, str) else match
        deadline = self.now() + timeout
        while True:
            for index, message in enumerate(self.inbox):
                if test(message):
                    return self.inbox.pop(index)
            left = deadline - self.now()
            if left <= 0 or self.closed:
                self.pump(0)
                for index, message in enumerate(self.inbox):
                    if test(message):
                        return self.inbox.pop(index)
                return None
            self.pump(min(left, 0.05))

    def expect(self, match, timeout=5.0, what=None):
        """As `wait`, but no answer is a finding that ends the scenario."""
        message = self.wait(match, timeout)
        if message is None:
            raise Stall(what or f"no {match if isinstance(match, str) else 'answer'} within {timeout:.0f} s")
        return message

    def idle(self, seconds):
        """Lets `seconds` of real time go by, reading all the while."""
        deadline = self.now() + seconds
        while self.now() < deadline:
            if self.closed:
                time.sleep(deadline - self.now())
                return
            self.pump(min(0.05, deadline - self.now()))

    def idle_until(self, moment):
        self.idle(moment - self.now())

    def drop(self, cmds):
        """Forgets the responses of these commands that have come."""
        self.pump(0)
        self.inbox = [m for m in self.inbox if not (is_response(m) and m.get("cmd") in cmds)]

    # The session.

    def chips(self):
        """The balance, as "getchips" tells it."""
        self.command("getchips", zone=True, quiet=True)
        reply = self.expect("chips", 5, "no answer to getchips")
        return float(params_of(reply).get("realchips"))

    def join(self, room, timeout=5.0):
        """Joins and returns the "LR" params; responses pushed before it stay in the inbox. What the last room sent
        and nobody took is forgotten."""
        self.pump(0)
        self.inbox.clear()
        self.send({"type": "join", "room": room})
        joined = self.expect(lambda m: m.get("type") in ("joined", "joinError"), timeout,
                             f"no answer to joining {room}")
        if joined.get("type") != "joined":
            raise Stall(f"the house refused to seat the player at {room}")
        self.room = room
        return params_of(self.expect("LR", timeout, f"no LR on joining {room}"))

    def leave(self):
        self.send({"type": "leave"})
        self.room = None
