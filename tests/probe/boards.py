"""The boards of the rooms whose stakes are records (`MD`, `R1`, `PLAY`): every spot, its limits, how a result is
read and which stakes it wins, as docs/protocol.md and the rules of each game have them.

What a winning stake returns is not written here: it is read from what a table tells (payout details) or learned from
the rounds (see books.Returns), so that a change of odds changes nothing here.
"""

import random
from dataclasses import dataclass, field

from books import money


@dataclass(frozen=True)
class Spot:
    bettype: int
    betpos: str
    low: float  # the least a spot takes
    high: float  # the most
    kind: str = ""  # what it returns is the same for all spots of a kind
    covers: frozenset = frozenset()


@dataclass(frozen=True)
class Schedule:
    """Seconds of a timed room's round, on the house's clock."""

    cycle: int
    result_at: int  # "MR"; stakes are late from the first result message
    early_at: int = None  # "PMR", where the room has one
    holds_wins: bool = False

    @property
    def closes_at(self):
        return self.early_at if self.early_at is not None else self.result_at


@dataclass
class Outcome:
    result: int = None
    factor: float = 1  # the round's multiplier
    dice: tuple = ()
    extra: dict = field(default_factory=dict)


def amount_text(amount):
    """An amount as a packed text writes it: a plain number."""
    return f"{amount:.2f}".rstrip("0").rstrip(".")


def parse_int(value):
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        return value
    if isinstance(value, str):
        try:
            return int(value.strip())
        except ValueError:
            return None
    return None


class Board:
    """A room whose round is a list of records on spots."""

    cmd = "MD"
    result_key = "result"
    max_bet_limit = None  # sent with each record where the room's client sends it
    table_min = 0.0
    table_max = 1e9
    schedule = None
    tells = ()  # commands to send on joining, whose replies tell limits or payouts

    def __init__(self, room):
        self.room = room
        self.spots = []

    # The wire.

    def record(self, spot, amount):
        record = {"bettype": spot.bettype, "betpos": spot.betpos, "betamount": float(amount)}
        if self.max_bet_limit is not None:
            record["maxbetlimit"] = self.max_bet_limit
        return record

    def params(self, records):
        return {"MDOS": records}

    def empty_params(self):
        return {"MDOS": []}

    @property
    def board_spots(self):
        """How many spots the house's board has: no message may carry more records."""
        return len(self.spots)

    # The limits of a round, the stakes summed by spot.

    def within_limits(self, stakes):
        total = sum(stakes.values())
        if any(amount < spot.low - 1e-9 or amount > spot.high + 1e-9 for spot, amount in stakes.items()):
            return False
        return total <= self.table_max + 1e-9 and (total == 0 or total >= self.table_min - 1e-9)

    def valid_round(self, rng, balance, most=3):
        """A few stakes that the table must take: whole cents from each spot's minimum."""
        # A kind of spot first, then a spot of it: a board of a thousand long shots still wins now and then.
        kinds = {}
        for spot in self.spots:
            kinds.setdefault(spot.kind, []).append(spot)
        for _ in range(100):
            stakes = {}
            for _ in range(rng.randint(1, most)):
                spot = rng.choice(kinds[rng.choice(sorted(kinds))])
                top = min(spot.high, max(spot.low, 40.0))
                amount = spot.low if rng.random() < 0.3 else round(rng.uniform(spot.low, top), 2)
                stakes[spot] = max(spot.low, amount)
            if self.within_limits(stakes) and sum(stakes.values()) <= balance:
                return stakes
        return None

    # Results.

    def outcome(self, params):
        """The round's outcome as its "MR" tells it; None when it cannot be read."""
        result = parse_int(params.get(self.result_key))
        return None if result is None else Outcome(result=result)

    def early_outcome(self, params):
        return self.outcome(params)

    def past_outcome(self, entry):
        return Outcome(result=parse_int(entry.split("-")[0]))

    def last_past(self, join_state):
        entries = [e for e in str(join_state.get("pastresults", "")).split("`") if e]
        return self.past_outcome(entries[-1]) if entries else None

    def wins(self, spot, outcome):
        """The kind of return and the factor by which a stake on `spot` wins, or None when it loses."""
        return (spot.kind, outcome.factor) if outcome.result in spot.covers else None

    def parts(self, stakes, outcome):
        parts = {}
        for spot, amount in stakes.items():
            won = self.wins(spot, outcome)
            if won:
                kind, factor = won
                parts[kind] = round(parts.get(kind, 0) + amount * factor, 6)
        return parts

    def win_of(self, params):
        return money(params.get("winamount"))

    def balance_of(self, params):
        return money(params.get("realchips"))

    def variant(self, spot):
        """The spot's position written otherwise, as no client writes it."""
        return "0" + spot.betpos

    def learn(self, message, returns):
        """Reads what a reply on joining tells of the payouts."""

    def hostile_spot(self):
        """A spot for the hostile stakes: the one with the largest maximum."""
        return max(self.spots, key=lambda spot: (spot.high, -spot.low))


# The roulettes and the wheel of riches: a board of numbers in rows of three.

def number_grid(pockets, streets):
    """The spots of the grid, numbered as the board numbers them: (bettype, pos) -> the numbers covered."""
    cover = {}
    last = 3 * streets

    def append(bettype, numbers):
        pos = 1
        while (bettype, pos) in cover:
            pos += 1
        cover[(bettype, pos)] = frozenset(numbers)

    for number in pockets:
        cover[(1, number)] = frozenset([number])
    for column in (1, 2, 3):
        for n in range(column, last - 3 + 1, 3):
            append(2, (n, n + 3))
    for column in (1, 2):
        for n in range(column, last + 1, 3):
            append(2, (n, n + 1))
        for n in range(column, last - 3 + 1, 3):
            append(4, (n, n + 1, n + 3, n + 4))
    for n in range(1, last + 1, 3):
        append(3, range(n, n + 3))
    for column in (1, 2, 3):
        append(8, range(column, last + 1, 3))
    return cover, append


def lines_and_dozens(append):
    for n in range(1, 32, 3):
        append(6, range(n, n + 6))
    for n in (1, 13, 25):
        append(7, range(n, n + 12))


RED = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}
SINGLE_ZERO_BETS = {2: {0, 1}, 3: {0, 2}, 5: {0, 3}, 6: {0, 1, 2}, 8: {0, 2, 3}, 9: {0, 1, 2, 3}}
DOUBLE_ZERO_BETS = {1: {0, 37}, 2: {0, 1}, 3: {0, 2}, 4: {2, 37}, 5: {3, 37}, 6: {0, 1, 2}, 7: {0, 37, 2},
                    8: {2, 37, 3}, 9: {0, 37, 1, 2, 3}}


def roulette_cover(layout):
    if layout == "twelve":
        cover, append = number_grid(range(13), 4)
        for pos, numbers in SINGLE_ZERO_BETS.items():
            cover[(5, pos)] = frozenset(numbers)
        odd = set(range(1, 12, 2))
        cover[(0, 1)] = frozenset(odd)
        cover[(0, 2)] = frozenset(set(range(1, 13)) - odd)
        cover[(0, 3)] = frozenset(range(2, 13, 2))
        cover[(0, 4)] = frozenset(range(1, 13, 2))
        for n in (1, 4, 7):
            append(7, range(n, n + 6))
        return cover
    pockets = range(38) if layout == "double" else range(37)
    cover, append = number_grid(pockets, 12)
    for pos, numbers in (DOUBLE_ZERO_BETS if layout == "double" else SINGLE_ZERO_BETS).items():
        cover[(5, pos)] = frozenset(numbers)
    cover[(0, 1)] = frozenset(RED)
    cover[(0, 2)] = frozenset(set(range(1, 37)) - RED)
    cover[(0, 3)] = frozenset(range(2, 37, 2))
    cover[(0, 4)] = frozenset(range(1, 37, 2))
    lines_and_dozens(append)
    cover[(0, 5)] = frozenset(range(1, 19))
    cover[(0, 6)] = frozenset(range(19, 37))
    return cover


class Roulette(Board):
    """`layout`: "single", "double" (00 is 37) or "twelve"."""

    max_bet_limit = 10000
    table_max = 1_000_000

    def __init__(self, room, layout="single", spot_max=10000, result_key="wheelresult", schedule=None,
                 tells_payouts=False):
        super().__init__(room)
        self.layout = layout
        self.result_key = result_key
        self.schedule = schedule
        self.max_bet_limit = spot_max
        self.straight_max = spot_max  # of the shares of all stakes that fall on one number
        self.tells_payouts = tells_payouts
        self.spots = [Spot(t, str(p), 2, spot_max, f"{len(c)}-number", c)
                      for (t, p), c in sorted(roulette_cover(layout).items())]

    def within_limits(self, stakes):
        if not super().within_limits(stakes):
            return False
        share = {}
        for spot, amount in stakes.items():
            for number in spot.covers:
                share[number] = share.get(number, 0) + amount / len(spot.covers)
        return all(value < self.straight_max + 0.02 for value in share.values())

    def learn(self, message, returns):
        if message.get("cmd") != "payoutdetails":
            return
        params = message.get("params") or {}
        inside, outside = params.get("insideBets") or {}, params.get("outsideBets") or {}
        sizes = {"STRAIGHTBETSPAY": 1, "SPLITBETSPAY": 2, "STREETBETSPAY": 3, "CORNERBETSPAY": 4, "LINEBETSPAY": 6,
                 "DOUBLEZEROONEROWPAY": 5, "DOUBLEZEROSPLITPAY": 2}
        told = {f"{size}-number": inside.get(key) for key, size in sizes.items()}
        twelve = self.layout == "twelve"
        told["6-number" if twelve else "12-number"] = outside.get("DOZEN")
        told["6-number" if twelve else "18-number"] = outside.get("EVENODD")
        for kind, value in told.items():
            value = money(value)
            if value and any(spot.kind == kind for spot in self.spots):
                returns.tell(kind, round(value * 10, 6))


# The number wheels: one bet type, a spot a result.

class NumberWheel(Board):
    max_bet_limit = 5000
    table_max = 100000

    def __init__(self, room, results, minimum, result_key, schedule=None):
        super().__init__(room)
        self.result_key = result_key
        self.schedule = schedule
        self.table_min = minimum
        # Each result a kind of its own: the odds of one may change apart from the others'.
        self.spots = [Spot(1, str(r), minimum, 5000, f"result {r}", frozenset([r])) for r in range(results)]

    def outcome(self, params):
        result = parse_int(params.get(self.result_key))
        bonus = parse_int(params.get("bonus"))
        if result is None or bonus is None:
            return None
        return Outcome(result=result, factor=bonus + 1)

    def past_outcome(self, entry):
        result, _, bonus = entry.partition("-")
        return Outcome(result=parse_int(result), factor=(parse_int(bonus) or 0) + 1)


class Cricket(NumberWheel):
    """Its stakes go as one packed text, "R1"; its "bonus" is the ring's multiplier itself."""

    cmd = "R1"
    max_bet_limit = None

    def __init__(self, room, schedule=None):
        super().__init__(room, 11, 2, "result", schedule)

    def params(self, records):
        packed = ",".join(f"{r['bettype']}`{r['betpos']}`{amount_text(r['betamount'])}" for r in records)
        return {"md": f"0,{len(records)},{packed}", "betamt": float(sum(r["betamount"] for r in records))}

    def empty_params(self):
        return {"md": "0,0,", "betamt": 0.0}

    def record(self, spot, amount):
        return {"bettype": spot.bettype, "betpos": spot.betpos, "betamount": amount}

    def outcome(self, params):
        result = parse_int(params.get("result"))
        multiplier = parse_int(params.get("bonus"))
        if result is None or multiplier is None:
            return None
        return Outcome(result=result, factor=multiplier)

    def past_outcome(self, entry):
        result, _, multiplier = entry.partition("-")
        return Outcome(result=parse_int(result), factor=parse_int(multiplier) or 1)


# The digit wheels.

class DigitWheel(Board):
    """Double chance: a number 00-99 (type 1), its inner digit (2), its outer (5). The triple wheel: the units (2),
    the last two digits (3) and the number 000-999 (6)."""

    def __init__(self, room, triple, table_max, schedule=None):
        super().__init__(room)
        self.triple = triple
        self.table_max = table_max
        self.schedule = schedule
        if triple:
            kinds = [(2, 10, 10000, lambda n, p: n % 10 == p), (3, 100, 1000, lambda n, p: n % 100 == p),
                     (6, 1000, 100, lambda n, p: n == p)]
        else:
            kinds = [(1, 100, 1000, lambda n, p: n == p), (2, 10, 50000, lambda n, p: n % 10 == p),
                     (5, 10, 50000, lambda n, p: n // 10 == p)]
        self.rules = {bettype: wins for bettype, _, _, wins in kinds}
        self.spots = [Spot(bettype, str(p), 2, high, f"type {bettype}") for bettype, count, high, _ in kinds
                      for p in range(count)]

    def outcome(self, params):
        bonus = parse_int(params.get("bonus"))
        if self.triple:
            digits = [params.get(f"wheel{i}result") for i in (1, 2, 3)]
            if not all(isinstance(d, int) and not isinstance(d, bool) for d in digits):
                return None
        else:
            digits = [parse_int(params.get("outerwheelresult")), parse_int(params.get("innerwheelresult"))]
        if bonus is None or any(d is None or not 0 <= d <= 9 for d in digits):
            return None
        number = 0
        for digit in digits:
            number = number * 10 + digit
        return Outcome(result=number, factor=bonus + 1)

    def past_outcome(self, entry):
        number, _, bonus = entry.partition("-")
        return Outcome(result=parse_int(number), factor=(parse_int(bonus) or 0) + 1)

    def wins(self, spot, outcome):
        return (spot.kind, outcome.factor) if self.rules[spot.bettype](outcome.result, int(spot.betpos)) else None


# The wheel of riches: the roulette board, four colours, a bonus (37) and free spins (38).

RICHES_WHEEL = [0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 37, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 1, 20, 38, 14,
                31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26]
BONUS, FREE_SPINS = 37, 38


def riches_cover():
    cover, append = number_grid(range(37), 12)
    lines_and_dozens(append)
    colours = {}
    painted = 0
    for result in RICHES_WHEEL:
        if 1 <= result <= 36:
            colours.setdefault(1 + painted % 4, set()).add(result)
            painted += 1
    for colour, numbers in colours.items():
        cover[(0, colour)] = frozenset(numbers)
    cover[(0, 5)] = frozenset(range(2, 37, 2))
    cover[(0, 6)] = frozenset(range(1, 36, 2))
    cover[(0, 7)] = frozenset(range(1, 19))
    cover[(0, 8)] = frozenset(range(19, 37))
    return cover


class Riches(Board):
    max_bet_limit = 5000
    table_max = 100000
    result_key = "wheelresult"

    def __init__(self, room):
        super().__init__(room)
        self.spots = [Spot(t, str(p), 2, 5000, f"{len(c)}-number", c) for (t, p), c in sorted(riches_cover().items())]

    def outcome(self, params):
        result = parse_int(params.get("wheelresult"))
        if result is None:
            return None
        outcome = Outcome(result=result)
        if result == BONUS:
            outcome.factor = money(params.get("bonusvalue")) or 0
        outcome.extra["freespins"] = params.get("freespincount") if params.get("freespin") else 0
        return outcome

    def wins(self, spot, outcome):
        if outcome.result == BONUS:
            return ("bonus", outcome.factor)
        return super().wins(spot, outcome)

    def learn(self, message, returns):
        if message.get("cmd") != "PAYOUT":
            return
        params = message.get("params") or {}
        sizes = {"straight": 1, "split": 2, "onerow": 3, "tworow": 6, "corner": 4, "column": 12, "dozen": 12,
                 "evenodd": 18, "redblack": 9}
        for key, size in sizes.items():
            value = money(params.get(key))
            if value:
                returns.tell(f"{size}-number", round(value * 10, 6))
        returns.tell("bonus", 1)


# The dice.

def dice_of(params, keys, as_text):
    dice = []
    for key in keys:
        value = params.get(key)
        face = parse_int(value) if as_text else (value if isinstance(value, int) and not isinstance(value, bool)
                                                 else None)
        if face is None or not 1 <= face <= 6:
            return None
        dice.append(face)
    return tuple(dice)


class DiceTwister(Board):
    """Faces (1, 1-6), high-mid-low (2, 0-2), all even-all odd-mix (3, 0-2) and the totals (4, 0-15)."""

    tells = ("BETDETAILS_REQ", "PAYOUTDETAILS_REQ")

    def __init__(self, room, schedule=None):
        super().__init__(room)
        self.schedule = schedule
        self.minimum, self.table_max, self.max_faces = 5.0, 1000.0, 3
        self.build()

    def build(self):
        high = self.table_max
        self.spots = ([Spot(1, str(f), self.minimum, high, "face") for f in range(1, 7)]
                      + [Spot(2, str(p), self.minimum, high, ("high", "mid", "low")[p]) for p in range(3)]
                      + [Spot(3, str(p), self.minimum, high, ("all even", "all odd", "mix")[p]) for p in range(3)]
                      + [Spot(4, str(p), self.minimum, high, f"total {p + 3}") for p in range(16)])

    def within_limits(self, stakes):
        faces = sum(1 for spot in stakes if spot.bettype == 1)
        return faces <= self.max_faces and super().within_limits(stakes)

    def outcome(self, params):
        dice = dice_of(params, ("dice1result", "dice2result", "dice3result"), True)
        return Outcome(dice=dice) if dice else None

    def past_outcome(self, entry):
        faces = [parse_int(face) for face in entry.split("-")]
        return Outcome(dice=tuple(faces)) if len(faces) == 3 and None not in faces else None

    def wins(self, spot, outcome):
        dice = outcome.dice
        position = int(spot.betpos)
        total = sum(dice)
        if spot.bettype == 1:
            shown = dice.count(position)
            return (("one of a kind", "two of a kind", "three of a kind")[shown - 1], 1) if shown else None
        if spot.bettype == 2:
            return (spot.kind, 1) if position == (0 if total >= 12 else 1 if total >= 10 else 2) else None
        if spot.bettype == 3:
            kind = 0 if all(d % 2 == 0 for d in dice) else 1 if all(d % 2 for d in dice) else 2
            return (spot.kind, 1) if position == kind else None
        return (spot.kind, 1) if position == total - 3 else None

    def learn(self, message, returns):
        params = message.get("params") or {}
        if message.get("cmd") == "BETDETAILS":
            self.minimum = money(params.get("MINBET")) or self.minimum
            self.table_max = money(params.get("MAXBET")) or self.table_max
            self.max_faces = params.get("MAXSTRAIGHTPLAYS", self.max_faces)
            self.build()
        elif message.get("cmd") == "PAYOUTDETAILS":
            keys = {"ONEOFAKINDBETSPAY": "one of a kind", "TWOOFAKINDBETSPAY": "two of a kind",
                    "THREEOFAKINDBETSPAY": "three of a kind", "HIGHBETSPAY": "high", "MIDBETSPAY": "mid",
                    "LOWBETSPAY": "low", "ALLEVENBETSPAY": "all even", "ALLODDBETSPAY": "all odd",
                    "MIXBETSPAY": "mix"}
            for key, kind in keys.items():
                if money(params.get(key)) is not None:
                    returns.tell(kind, money(params[key]))
            for position, value in enumerate(params.get("total") or []):
                if money(value) is not None:
                    returns.tell(f"total {position + 3}", money(value))


SICBO_KINDS = ("one die", "double", "pair of faces", "triple", "any triple", "small or big", "total")
PAIRS = [(a, b) for a in range(1, 7) for b in range(a + 1, 7)]


class SicBo(Board):
    """One die (0, 1-6), a double (1, 1-6), a pair of faces (2, 0-14), a triple (3, 1-6), any triple (4, 0),
    small and big (5, 0-1) and the totals (6, 0-13, the total less 4)."""

    tells = ("BETDETAILS_REQ", "PAYOUTDETAILS_REQ")
    SPOT_LIMITS = {0: 200, 1: 50, 2: 100, 3: 10, 4: 40, 5: 500}
    SUM_MAXIMUM = (15, 30, 50, 75, 110, 130, 150, 150, 130, 110, 75, 50, 30, 15)

    def __init__(self, room, schedule=None):
        super().__init__(room)
        self.schedule = schedule
        self.table_min = 0.0 if schedule else 2.0
        self.table_max = 1000.0
        positions = {0: range(1, 7), 1: range(1, 7), 2: range(15), 3: range(1, 7), 4: range(1), 5: range(2),
                     6: range(14)}
        self.spots = []
        for bettype, places in positions.items():
            for p in places:
                high = self.SUM_MAXIMUM[p] if bettype == 6 else self.SPOT_LIMITS[bettype]
                kind = f"total {p + 4}" if bettype == 6 else ("small", "big")[p] if bettype == 5 else \
                    SICBO_KINDS[bettype]
                self.spots.append(Spot(bettype, str(p), 1.0, float(high), kind))

    def outcome(self, params):
        dice = dice_of(params, ("result1", "result2", "result3"), False)
        return Outcome(dice=dice) if dice else None

    past_outcome = DiceTwister.past_outcome

    def wins(self, spot, outcome):
        dice, p = outcome.dice, int(spot.betpos)
        triple = dice[0] == dice[1] == dice[2]
        if spot.bettype == 0:
            shown = dice.count(p)
            return (f"one die, {shown} shown", 1) if shown else None
        if spot.bettype == 1:
            return (spot.kind, 1) if dice.count(p) >= 2 else None
        if spot.bettype == 2:
            a, b = PAIRS[p]
            return (spot.kind, 1) if a in dice and b in dice else None
        if spot.bettype == 3:
            return (spot.kind, 1) if triple and dice[0] == p else None
        if spot.bettype == 4:
            return (spot.kind, 1) if triple else None
        if spot.bettype == 5:
            total = sum(dice)
            return (spot.kind, 1) if not triple and ((p == 0 and 4 <= total <= 10) or (p == 1 and 11 <= total <= 17)) \
                else None
        return (spot.kind, 1) if sum(dice) - 4 == p else None

    def variant(self, spot):
        return "0" + spot.betpos

    def learn(self, message, returns):
        if message.get("cmd") != "PAYOUTDETAILS":
            return
        params = message.get("params") or {}
        told = {"one die, 1 shown": "onedice1match", "one die, 2 shown": "onedice2match",
                "one die, 3 shown": "onedice3match", "double": "double", "pair of faces": "anydouble",
                "triple": "triple", "any triple": "anytriple", "small": "small", "big": "big"}
        for kind, key in told.items():
            if money(params.get(key)) is not None:
                returns.tell(kind, 1 + money(params[key]))
        for position, value in enumerate(params.get("total") or []):
            if money(value) is not None:
                returns.tell(f"total {position + 4}", 1 + money(value))


class DiceColour(Board):
    max_bet_limit = 2000
    table_max = 10000

    def __init__(self, room):
        super().__init__(room)
        self.spots = [Spot(1, str(face), 1.0, 2000.0, "colour") for face in range(1, 7)]

    def outcome(self, params):
        dice = dice_of(params, ("dice1result", "dice2result", "dice3result"), True)
        return Outcome(dice=dice) if dice else None

    def wins(self, spot, outcome):
        shown = outcome.dice.count(int(spot.betpos))
        return (f"colour shown {shown} times", 1) if shown else None


class AndarBahar(Board):
    """Its stakes go as "PLAY", a record a side: Andar "0", Bahar "1". Its smallest chip is 10."""

    cmd = "PLAY"
    table_max = 50000

    def __init__(self, room, schedule):
        super().__init__(room)
        self.schedule = schedule
        self.spots = [Spot(1, "0", 10.0, 50000.0, "Andar", frozenset([0])),
                      Spot(1, "1", 10.0, 50000.0, "Bahar", frozenset([1]))]

    def win_of(self, params):
        win = money(params.get("winamount"))
        return 0.0 if win == -1 else win


def rooms():
    """Every room of the house whose stakes are records, as the probe plays it."""
    zone = Schedule(49, 40)
    return [
        Roulette("ERoulette"),
        Roulette("CRRoulette"),
        Roulette("RouletteNeighbours"),
        Roulette("SpecialRoulette12", "twelve", 3000, tells_payouts=True),
        Roulette("ERouletteTimer", result_key="result", schedule=Schedule(69, 62, 61)),
        Roulette("ERouletteMiniTimer", result_key="result", schedule=Schedule(49, 42, 41)),
        Roulette("RouletteNeighboursTimer", result_key="result", schedule=Schedule(59, 53, 52)),
        Roulette("RouletteNeighboursMiniTimer", result_key="result", schedule=Schedule(49, 38, 37)),
        Roulette("SpecialAmRouletteTimer", "double", 5000, "result", Schedule(59, 50), True),
        Roulette("KelRouletteTimer", "double", 5000, "result", Schedule(59, 50, holds_wins=True), True),
        NumberWheel("CardRoulette", 13, 2, "innerwheelresult"),
        NumberWheel("CardRouletteTimer", 13, 2, "result", zone),
        NumberWheel("SingleChance", 10, 5, "innerwheelresult"),
        NumberWheel("SingleChanceTimer", 10, 5, "wheelresult", zone),
        NumberWheel("KelTargetTimer", 10, 2, "wheelresult", Schedule(49, 40, holds_wins=True)),
        NumberWheel("RezevOduza", 12, 2, "innerwheelresult"),
        NumberWheel("RezevOduzaTimer", 12, 2, "wheelresult", zone),
        Cricket("ZivraCricket"),
        Cricket("ZivraCricketTimer", zone),
        DigitWheel("DoubleChance", False, 200000),
        DigitWheel("DoubleChanceTimer", False, 200000, Schedule(69, 60)),
        DigitWheel("TripleWheel", True, 300000),
        DigitWheel("TripleWheelTimer", True, 3000000, Schedule(99, 90)),
        DiceTwister("DiceTwister"),
        DiceTwister("DiceTwisterTimer", Schedule(60, 46, 45)),
        SicBo("SicBo"),
        SicBo("SicBoTimer", Schedule(75, 60)),
        DiceColour("DiceColor"),
        Riches("WheelOfRiches"),
        AndarBahar("AndarBaharTimer", Schedule(56, 40, 40)),
    ]


def board(room):
    return next(b for b in rooms() if b.room == room)


def rng_for(name, seed):
    return random.Random(f"{seed}:{name}")
