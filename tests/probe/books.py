"""What the probe holds the house to: each player's balance, what it has in play, and what the tables pay.

A player's books follow what the replies report: a stake taken, a win paid, a top-up. After each step the house's
balance ("realchips", or "getchips") must be exactly what they say. A top-up may come only while the balance and all
that is in play come to less than 10, and while the seat is owed nothing: no stake awaiting its round, no win awaiting
Take, no free spins, no hand still to be played out. What a kind of stake returns is learned from the rounds, or read from what the
table tells, and every later round must pay the same.
"""

import math
import threading

TOP_UP_BELOW = 10


class Stall(Exception):
    """The house did not answer as the scenario needs: the scenario ends with a finding."""


def is_cents(amount):
    return math.isfinite(amount) and abs(amount * 100 - round(amount * 100)) < 1e-5


def cents_down(amount):
    """A win as the house pays it: whole cents, down."""
    return math.floor(amount * 100 + 1e-6) / 100


def money(value):
    """An amount as a reply carries it, a double or a text number; None for anything else."""
    if isinstance(value, bool):
        return None
    if isinstance(value, (int, float)):
        return float(value)
    if isinstance(value, str):
        try:
            amount = float(value)
        except ValueError:
            return None
        return amount if math.isfinite(amount) else None
    return None


def plain(amount):
    """An amount as a finding writes it: in cents, or as it is when it is not whole cents."""
    return f"{amount:.2f}" if is_cents(amount) else repr(amount)


class Books:
    """One player's money, as the probe expects the house to hold it."""

    def __init__(self, player):
        self.player = player
        self.balance = 0.0
        self.held = {}  # what is in play: key -> [amount, real time at which it may have been settled, or None]
        self.unknown = 0  # rounds that the house settled while the player was away, their wins not yet seen
        self.off_cents = False  # told once: a balance off whole cents stays off them
        self.owing = set()  # what the seat is owed whatever it comes to, such as free spins

    def start(self, balance):
        self.balance = balance
        self.held.clear()
        self.unknown = 0

    # Rounded well below a cent, so that a balance the house let go off whole cents stays off them here too.
    def take(self, amount):
        self.balance = round(self.balance - amount, 6)

    def pay(self, amount):
        self.balance = round(self.balance + amount, 6)

    def hold(self, key, amount, until=None):
        """Money in play that the house must count: a stake awaiting its round, a win awaiting Take."""
        entry = self.held.setdefault(key, [0.0, until])
        entry[0] = round(entry[0] + amount, 2)
        entry[1] = until

    def release(self, key):
        return self.held.pop(key, [0.0, None])[0]

    def in_play(self):
        now = self.player.now()
        return sum(amount for amount, until in self.held.values() if until is None or now < until)

    def owe(self, what):
        self.owing.add(what)

    def paid_owed(self, what):
        self.owing.discard(what)

    def owed(self):
        """What the seat is owed now: money in play, and what is owed whatever it comes to."""
        now = self.player.now()
        held = [str(key) for key, (amount, until) in self.held.items() if amount > 0 and (until is None or now < until)]
        return held + sorted(self.owing)

    def top_up(self, message):
        params = message.get("params") or {}
        amount = money(params.get("refreshAmount"))
        told = money(params.get("realchips"))
        if amount is None or told is None:
            self.player.finding("a top-up without a readable amount", got=message)
            return
        solvent = self.balance + self.in_play()
        if solvent >= TOP_UP_BELOW - 1e-9:
            self.player.finding(f"a top-up of {plain(amount)} while the balance ({plain(self.balance)}) and what is in "
                                f"play ({plain(self.in_play())}) come to {plain(solvent)}, 10 or more", got=message)
        elif self.owed():
            self.player.finding(f"a top-up of {plain(amount)} at a balance of {plain(self.balance)} while the seat is "
                                f"owed {', '.join(self.owed())}", got=message)
        self.pay(amount)
        if self.unknown == 0:
            self.check(told, "the top-up", message)
        else:
            self.balance = told

    def check(self, reported, context, got=None):
        """Holds a balance that the house reports to the books; a wrong one is a finding, and the books follow it."""
        if reported is None:
            self.player.finding(f"{context}: no readable balance", got=got)
            return False
        if not is_cents(reported) and not self.off_cents:
            self.off_cents = True
            self.player.finding(f"{context}: a balance of {reported!r}, not whole cents", got=got)
        if self.unknown:
            if reported < self.balance - 0.001:
                self.player.finding(f"{context}: a balance of {plain(reported)}, below the {plain(self.balance)} "
                                    f"that the books hold before the wins of a round played away", got=got)
                self.balance = reported
            return True
        if abs(reported - self.balance) > 0.001:
            self.player.finding(f"{context}: a balance of {plain(reported)} where the books say "
                                f"{plain(self.balance)} ({reported - self.balance:+.2f})", got=got)
            self.balance = reported
            return False
        return True

    def sync(self, context):
        """Asks the house for the balance and holds it to the books."""
        reported = self.player.chips()
        return self.check(reported, context, {"cmd": "chips", "realchips": reported})

    def settled_away(self):
        """A round whose win the house pays while the player is away: the balance can only be told afterwards."""
        self.unknown += 1

    def learn_away(self, reported):
        """The balance after a round settled away: what it paid beyond the books."""
        win = round(reported - self.balance, 2)
        self.balance = reported
        self.unknown = max(0, self.unknown - 1)
        return win


class Returns:
    """What each kind of stake returns at one room, itself included, as told or as learned from the rounds."""

    def __init__(self, told=None):
        self.told = dict(told or {})
        self.bounds = {}
        self.lock = threading.Lock()

    def tell(self, kind, value):
        with self.lock:
            self.told[kind] = value

    def known(self, kind):
        return kind in self.told or kind in self.bounds

    def complaint(self, parts, win):
        """None if `win` is what the winning stakes return: `parts` maps a kind to the sum of its winning stakes
        (each times the round's multiplier). Otherwise what is wrong with it."""
        parts = {kind: amount for kind, amount in parts.items() if amount > 0}
        if not parts:
            return None if win == 0 else f"pays {plain(win)} where no stake won"
        if win <= 0:
            return f"pays nothing where {describe(parts)} won"
        with self.lock:
            if all(kind in self.told for kind in parts):
                expected = cents_down(sum(self.told[kind] * amount for kind, amount in parts.items()))
                if abs(win - expected) > 0.005:
                    return f"pays {plain(win)} where {describe(parts)} return {plain(expected)} as the table tells"
                return None
            if len(parts) == 1:
                (kind, amount), = parts.items()
                low, high = (win - 1e-7) / amount, (win + 0.01 + 1e-7) / amount
                if kind in self.told:
                    value = self.told[kind]
                    return None if low <= value < high else (
                        f"pays {plain(win)} on {describe(parts)}: {win / amount:.4f} times, the table tells {value}")
                if kind in self.bounds:
                    seen = self.bounds[kind]
                    if high <= seen[0] or low >= seen[1]:
                        return (f"pays {plain(win)} on {describe(parts)}: {win / amount:.4f} times, where earlier "
                                f"rounds paid {seen[0]:.4f} to {seen[1]:.4f} times")
                    self.bounds[kind] = [max(low, seen[0]), min(high, seen[1])]
                else:
                    self.bounds[kind] = [low, high]
                return None
            if not all(self.known(kind) for kind in parts):
                return None
            low = sum(self.told.get(kind, self.bounds.get(kind, [0, 0])[0]) * amount for kind, amount in parts.items())
            high = sum(self.told.get(kind, self.bounds.get(kind, [0, 0])[1]) * amount for kind, amount in parts.items())
            if win < cents_down(low) - 0.011 or win > high + 0.011:
                return f"pays {plain(win)} where {describe(parts)} return {plain(low)} to {plain(high)}"
            return None


def describe(parts):
    return ", ".join(f"{plain(amount)} on {kind}" for kind, amount in parts.items())
