"""Many hostile connections at once, in a process of their own so that the probe's own timing does not wait on them.

    crowd.py PORT SHAPE COUNT SECONDS NAME

flood: COUNT players stream heartbeats as fast as their connections take them, reading nothing.
unread: COUNT players each ask "getrooms" REQUESTS times and read nothing.
unfinished: COUNT players each send all but the last byte of a frame of the longest a player may send, and hold on.
squat: guests connect, send one byte and hold on, as fast as they can, COUNT at most held at once.

It prints one line of JSON when its connections are in place ("ready", with how many logins were refused) and one
when SECONDS have passed or every connection has been closed ("done": connections made and closed by the house).
"""

import json
import select
import socket
import struct
import sys
import time

REQUESTS = 3000
LONGEST_FRAME = 128 << 10


def encode(message):
    body = json.dumps(message, separators=(",", ":")).encode()
    return struct.pack(">I", len(body)) + body


def login(port, name):
    """A logged-in player's socket, or None if the house refused it."""
    sock = socket.create_connection(("127.0.0.1", port), timeout=10)
    sock.sendall(encode({"type": "login", "zone": "checkingserver", "user": name, "password": "crowd-secret",
                         "params": {"password": "crowd-secret", "uitype": 1, "version": 79}}))
    buffer = b""
    while True:
        chunk = sock.recv(1 << 16)
        if not chunk:
            sock.close()
            return None
        buffer += chunk
        while len(buffer) >= 4 and len(buffer) >= 4 + struct.unpack(">I", buffer[:4])[0]:
            length = struct.unpack(">I", buffer[:4])[0]
            message = json.loads(buffer[4:4 + length])
            buffer = buffer[4 + length:]
            if message.get("type") == "login":
                return sock
            if message.get("type") == "loginError":
                sock.close()
                return None


def say(**fields):
    print(json.dumps(fields), flush=True)


def players(port, shape, count, seconds, name):
    socks = []
    refused = 0
    for number in range(count):
        # A few at a time, within what the house lets wait as guests.
        sock = login(port, f"{name}{number}")
        if sock is None:
            refused += 1
        else:
            sock.setblocking(False)
            socks.append(sock)
    if shape == "flood":
        payload = encode({"type": "command", "cmd": "HTBT", "room": None, "params": {}}) * 4096
    elif shape == "unread":
        payload = encode({"type": "command", "cmd": "getrooms", "room": None, "params": {}}) * REQUESTS
    else:
        frame = struct.pack(">I", LONGEST_FRAME) + b" " * LONGEST_FRAME
        payload = frame[:-1]
    say(ready=len(socks), refused=refused)
    left = {sock.fileno(): [sock, memoryview(payload)] for sock in socks}
    watch = select.poll()
    for fd, (sock, rest) in left.items():
        watch.register(fd, select.POLLIN | select.POLLOUT)
    closed = 0
    streamed = 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and left:
        for fd, events in watch.poll(50):
            sock, rest = left[fd]
            gone = bool(events & (select.POLLHUP | select.POLLERR))
            if events & select.POLLIN and not gone:
                # Read only to learn of a close: the replies stay unread.
                try:
                    gone = sock.recv(1, socket.MSG_PEEK) == b""
                except BlockingIOError:
                    pass
                except OSError:
                    gone = True
            if not gone and events & select.POLLOUT and rest:
                try:
                    sent = sock.send(rest)
                    streamed += sent
                    rest = rest[sent:] if shape != "flood" or len(rest) > sent else memoryview(payload)
                    left[fd][1] = rest
                    if not rest:
                        watch.modify(fd, select.POLLIN)
                except BlockingIOError:
                    pass
                except OSError:
                    gone = True
            if gone:
                closed += 1
                watch.unregister(fd)
                del left[fd]
                sock.close()
    for sock, _ in left.values():
        sock.close()
    say(done=len(socks), closed=closed, streamed=streamed)


def squat(port, count, seconds):
    """Connections that each send a byte once up, and are let go of when the house closes them."""
    held = {}  # fd: [socket, whether its byte went]
    watch = select.poll()
    made = 0
    closed = 0
    say(ready=0, refused=0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for _ in range(32):
            sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            sock.setblocking(False)
            if sock.connect_ex(("127.0.0.1", port)) not in (0, 115):  # EINPROGRESS
                sock.close()
                continue
            held[sock.fileno()] = [sock, False]
            watch.register(sock.fileno(), select.POLLOUT | select.POLLIN)
            made += 1
        for fd, events in watch.poll(0):
            sock, sent = held[fd]
            gone = bool(events & (select.POLLHUP | select.POLLERR))
            if events & select.POLLIN and not gone:
                try:
                    gone = sock.recv(1) == b""
                except BlockingIOError:
                    pass
                except OSError:
                    gone = True
            if not gone and events & select.POLLOUT and not sent:
                try:
                    sock.send(b"\0")
                    held[fd][1] = True
                    watch.modify(fd, select.POLLIN)
                except OSError:
                    gone = True
            if gone:
                closed += 1
                watch.unregister(fd)
                del held[fd]
                sock.close()
        while len(held) > count:
            fd = next(iter(held))
            watch.unregister(fd)
            held.pop(fd)[0].close()
    for sock, _ in held.values():
        sock.close()
    say(done=made, closed=closed, streamed=0)


def main():
    port, shape, count, seconds, name = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), \
        sys.argv[5]
    if shape == "squat":
        squat(port, count, seconds)
    else:
        players(port, shape, count, seconds, name)


if __name__ == "__main__":
    main()
