"""The card slot and bingo: spins held to the pays that the slot tells, and bingo's draws, held wins, double-up and
jackpot of stars, answered every way: Take, leaving, Take Jackpot, Big or Small."""

from books import Returns, is_cents, money, plain
from boards import rng_for
from wire import params_of, short

RANK = {r: i for i, r in enumerate("A23456789TJQK", start=1)}


def slot_hand(cards):
    """The best hand of three cards ("CA", "D5", "HT"), as the pays name it: (key, highlight), or None."""
    suits = [c[0] for c in cards]
    ranks = [RANK[c[1]] for c in cards]
    one_suit = len(set(suits)) == 1
    if len(set(ranks)) == 1:
        names = {1: "ACES", 13: "KINGS", 12: "QUEENS", 11: "JACKS"}
        name = names.get(ranks[0], "TENTOSEVENS" if 7 <= ranks[0] <= 10 else "SIXESTOTWOS")
        return f"Trio-{name}" + ("" if one_suit else "_IMPURE"), "0-1-2"
    ordered = sorted(ranks)
    top = ordered[2] if ordered[0] + 1 == ordered[1] and ordered[1] + 1 == ordered[2] else \
        14 if ordered == [1, 12, 13] else None
    if top:
        if one_suit:
            return ("RoyalFlush" if top == 14 else "StrtFlush_King" if top == 13 else "StrtFlush_Rest"), "0-1-2"
        return ("STRT-AKQ" if top == 14 else "STRT-KQJ" if top == 13 else "STRT-REST"), "0-1-2"
    if one_suit:
        return "Color", "0-1-2"
    for highlight, (a, b) in (("0-1", (0, 1)), ("1-2", (1, 2)), ("0-2", (0, 2))):
        if ranks[a] == ranks[b]:
            return "Pair", highlight
    return None


class Slot:
    room = "ThreeReelSlots"

    def __init__(self, probe):
        self.probe = probe
        self.returns = Returns()
        self.rng = rng_for(self.room, probe.seed)
        self.hands = set()

    def scenarios(self):
        return [(self.room, self.valid), (self.room, self.hostile)]

    def open(self, player):
        state = player.join(self.room)
        player.books.check(money(state.get("realchips")), "the join state", state)
        player.command("PAYOUTDETAILS_REQ")
        pays = params_of(player.expect("PAYOUTDETAILS", 5, "no PAYOUTDETAILS"))
        if len(pays) != 20:
            player.finding(f"PAYOUTDETAILS of {len(pays)} hands", got=pays)
        for key, value in pays.items():
            self.returns.tell(key, value)

    def spin(self, player, params):
        player.command("MD", params)
        sent = player.last_sent
        reply = params_of(player.expect("MR", 5, "no MR to a spin"))
        player.last_sent = sent
        return reply

    def valid(self, player):
        self.open(player)
        for number in range(self.probe.rounds):
            stake = self.rng.choice([1.0, 2.5, 10.0, round(self.rng.uniform(1, 50), 2)])
            reply = self.spin(player, {"MDOS": {"totalbet": stake}})
            cards = str(reply.get("slots", "")).split("`")
            win = money(reply.get("winamt"))
            if len(cards) != 3 or not all(len(c) == 2 and c[0] in "CDHS" and c[1] in RANK for c in cards) \
                    or win is None:
                player.finding("a spin within the limits answered without cards", got=reply)
                player.books.sync("after a spin")
                continue
            hand = str(reply.get("handid"))
            if hand == "0" or hand in self.hands:
                player.finding(f"a spin answered with hand {hand}", got=reply)
            self.hands.add(hand)
            best = slot_hand(cards)
            complaint = self.returns.complaint({best[0]: stake} if best else {}, win) if is_cents(win) else None
            if complaint:
                player.finding(f"{cards} {complaint}", got=reply)
            if (best[1] if best else "") != reply.get("highlight"):
                player.finding(f"{cards} lit as {reply.get('highlight')!r}", got=reply)
            if not is_cents(win):
                player.finding(f"a win of {win!r}, not whole cents", got=reply)
            player.books.take(stake)
            player.books.pay(win)
            player.books.sync("after a spin")
            self.probe.played(self.room)

    def hostile(self, player):
        self.open(player)
        balance = player.books.balance
        cases = [("a stake of 0.00125", {"MDOS": {"totalbet": 0.00125}}),
                 ("a stake of 1e-9", {"MDOS": {"totalbet": 1e-9}}), ("a stake of 0.015", {"MDOS": {"totalbet": 0.015}}),
                 ("a stake of 1.005", {"MDOS": {"totalbet": 1.005}}),
                 ("0.99, below the minimum", {"MDOS": {"totalbet": 0.99}}),
                 ("10000.01, above the maximum", {"MDOS": {"totalbet": 10000.01}}),
                 ("a negative stake", {"MDOS": {"totalbet": -1.0}}), ("a stake of 0", {"MDOS": {"totalbet": 0.0}}),
                 ("1e308", {"MDOS": {"totalbet": 1e308}}), ("a stake as text", {"MDOS": {"totalbet": "10"}}),
                 ("NaN as text", {"MDOS": {"totalbet": "NaN"}}), ("a stake as an integer", {"MDOS": {"totalbet": 10}}),
                 ("MDOS as a list", {"MDOS": [{"totalbet": 10.0}]}), ("no MDOS", {}), ("no totalbet", {"MDOS": {}})]
        if balance < 10000:
            cases.append(("more than the balance", {"MDOS": {"totalbet": round(balance + 0.01, 2)}}))
        for what, params in cases:
            reply = self.spin(player, params)
            if "slots" in reply or str(reply.get("handid")) != "0":
                player.finding(f"{what} taken", got=reply)
            player.books.sync(f"after {what}")


# Bingo.

TICKETS = [
    [[1, 2, 3, 4, 5], [6, 7, 8, 9, 10], [11, 12, 0, 13, 14], [15, 16, 17, 18, 19], [20, 21, 22, 23, 24]],
    [[3, 5, 1, 4, 2], [8, 6, 10, 7, 9], [13, 11, 0, 14, 12], [17, 19, 15, 18, 16], [24, 21, 23, 20, 22]],
    [[5, 4, 3, 2, 1], [10, 9, 8, 7, 6], [14, 13, 0, 12, 11], [19, 18, 17, 16, 15], [24, 23, 22, 21, 20]],
    [[2, 4, 1, 5, 3], [7, 10, 6, 9, 8], [12, 14, 0, 11, 13], [16, 18, 15, 19, 17], [21, 24, 20, 22, 23]],
    [[4, 1, 5, 2, 3], [9, 6, 7, 10, 8], [11, 14, 0, 13, 12], [18, 15, 19, 16, 17], [23, 20, 24, 21, 22]],
    [[1, 3, 5, 2, 4], [6, 9, 7, 10, 8], [14, 12, 0, 11, 13], [15, 17, 19, 16, 18], [22, 24, 21, 23, 20]],
]  # [column][row], the free middle cell as 0
LINES = [[(c, r) for c in range(5)] for r in range(5)] + [[(i, i) for i in range(5)], [(i, 4 - i) for i in range(5)]]


def bingo_lines(ticket, drawn):
    """The marked counts of a ticket's rows and diagonals that win: 3, 4 or 5."""
    free = 0 in drawn
    counts = []
    for line in LINES:
        marked = sum(1 for c, r in line if (free if TICKETS[ticket][c][r] == 0 else drawn[c] == TICKETS[ticket][c][r]))
        if marked >= 3:
            counts.append(marked)
    return counts


def card_rank(card):
    """The rank of "KH", rank first, the ten as T."""
    return RANK.get(str(card)[:1])


class Bingo:
    room = "Bingo"
    SMALL, BIG = 10, 11

    def __init__(self, probe):
        self.probe = probe
        self.returns = Returns()
        self.rng = rng_for(self.room, probe.seed)

    def scenarios(self):
        return [(self.room, lambda p, policy=policy: self.valid(p, policy))
                for policy in ("take", "leave", "take jackpot", "double")] + [(self.room, self.hostile)]

    def request(self, player, elements):
        player.command("MD", {"MDOS": elements})
        sent = player.last_sent
        reply = params_of(player.expect("MR", 5, "no MR"))
        player.last_sent = sent
        return reply

    def open(self, player):
        state = player.join(self.room)
        player.books.check(money(state.get("realchips")), "the join state", state)
        player.bingo_stars = None
        player.bingo_pot = None  # learnt from the first draw's "jackpotamt"

    def draw(self, player, stakes):
        """A draw; returns the reply and what waits (the line win, the jackpot)."""
        reply = self.request(player, [{"state": 0}] + [{"bettype": t, "betamount": a} for t, a in stakes.items()])
        if reply.get("comment") or str(reply.get("handid")) in ("0", ""):
            player.finding(f"a draw within the limits refused: {short(stakes)}", got=reply)
            return reply, 0.0, 0.0
        drawn = [reply.get(f"result{i}") for i in range(1, 6)]
        ranges = [(1, 5), (6, 10), (11, 14), (15, 19), (20, 24)]
        if not all(isinstance(n, int) and (n == 0 or lo <= n <= hi) for n, (lo, hi) in zip(drawn, ranges)):
            player.finding("a draw of numbers outside their columns", got=reply)
            return reply, 0.0, 0.0
        total = round(sum(stakes.values()), 2)
        parts = {}
        per_ticket = {}
        for ticket, amount in stakes.items():
            for count in bingo_lines(ticket, drawn):
                parts[f"{count} in a line"] = round(parts.get(f"{count} in a line", 0) + amount, 2)
                per_ticket[ticket] = per_ticket.get(ticket, 0) + 1
        win = money(reply.get("winamount"))
        jackpot = money(reply.get("jackpotwinamount"))
        complaint = self.returns.complaint(parts, win)
        if complaint:
            player.finding(f"the draw {drawn} {complaint} (stakes {short(stakes)})", got=reply)
        told = {}
        for entry in str(reply.get("winontickets", "")).split("'"):
            number, _, amount = entry.partition(":")
            told[int(number) - 1] = money(amount)
        if len(told) != 6 or abs(sum(v or 0 for v in told.values()) - (win or 0)) > 0.001 or \
                any(told.get(t) for t in range(6) if t not in stakes):
            player.finding(f"winontickets {reply.get('winontickets')!r} for a win of {reply.get('winamount')}",
                           got=reply)
        bonus = reply.get("bonusimage") is True
        stars = reply.get("jackpot")
        if player.bingo_stars is not None and stars != min(10, player.bingo_stars + bonus):
            player.finding(f"{stars} stars after a draw {'with' if bonus else 'without'} a bonus, where "
                           f"{player.bingo_stars} were lit", got=reply)
        player.bingo_stars = stars if isinstance(stars, int) else 0
        # Each bonus draw puts its own stake into the jackpot that the lit stars hold; a winning bonus draw pays it.
        pot = None if player.bingo_pot is None else round(player.bingo_pot + (total if bonus else 0), 2)
        if pot is not None and abs((jackpot or 0) - (pot if bonus and win else 0)) > 0.005:
            player.finding(f"a jackpot of {plain(jackpot or 0)} where the lit stars hold {plain(pot)}", got=reply)
        if pot is not None and 0 < (win or 0) + (jackpot or 0) < 1 and jackpot:
            pot = 0.0  # paid at once, and the stars with it
        shown = money(reply.get("jackpotamt"))
        if pot is not None and abs((shown or 0) - pot) > 0.005:
            player.finding(f"jackpotamt {reply.get('jackpotamt')} where the lit stars hold {plain(pot)}", got=reply)
        player.bingo_pot = pot if pot is not None else (shown or 0)
        player.books.take(total)
        waiting = (win or 0) + (jackpot or 0)
        if 0 < waiting < 1:
            player.books.pay(waiting)
            win = jackpot = 0.0
        if (reply.get("gameover") is False) != (waiting >= 1):
            player.finding(f"gameover {reply.get('gameover')} with {plain(waiting)} won", got=reply)
        if waiting >= 1:
            player.books.hold("bingo", waiting)
        player.books.check(money(reply.get("realchips")), "the draw's MR", reply)
        self.probe.played(self.room)
        return reply, win or 0.0, jackpot or 0.0

    def stakes(self):
        tickets = range(6) if self.rng.random() < 0.7 else self.rng.sample(range(6), self.rng.randint(1, 5))
        return {t: self.rng.choice([1.0, 2.0, 3.0, round(self.rng.uniform(1, 9), 2)]) for t in tickets}

    def take(self, player, win, jackpot):
        reply = self.request(player, [{"state": 1}])
        if reply.get("comment") or reply.get("prevstate") != 1:
            player.finding("Take refused with a win waiting", got=reply)
        player.books.release("bingo")
        player.books.pay(win + jackpot)
        player.books.check(money(reply.get("realchips")), "the Take", reply)
        self.after_paid(player, reply, jackpot, "Take")

    def after_paid(self, player, reply, jackpot, how):
        if jackpot and reply.get("jackpot") != 0:
            player.finding(f"{reply.get('jackpot')} stars still lit after a jackpot paid by {how}", got=reply)
        if jackpot:
            player.bingo_stars = 0
            player.bingo_pot = 0.0
            self.probe.tally(f"bingo jackpots paid by {how}")

    def double_up(self, player, win):
        guess = self.rng.choice([self.SMALL, self.BIG])
        reply = self.request(player, [{"state": 2}, {"bettype": guess}])
        if reply.get("comment") or reply.get("prevstate") != 2:
            player.finding("a double-up refused with a win waiting", got=reply)
            return win
        rank = card_rank(reply.get("doubleupcard"))
        won = rank is not None and (rank <= 6 if guess == self.SMALL else rank >= 8)
        new = money(reply.get("winamount")) or 0.0
        complaint = self.returns.complaint({"double-up": win} if won else {}, new)
        if rank is None or complaint:
            player.finding(f"a {'Small' if guess == self.SMALL else 'Big'} guess on {reply.get('doubleupcard')} "
                           f"{complaint or 'names no card'}", got=reply)
        player.books.release("bingo")
        if new >= 1:
            player.books.hold("bingo", new)
        player.books.check(money(reply.get("realchips")), "the double-up", reply)
        return new

    def valid(self, player, policy):
        self.open(player)
        for number in range(self.probe.rounds * 2):
            reply, win, jackpot = self.draw(player, self.stakes())
            if win + jackpot < 1:
                continue
            how = policy
            if how == "take jackpot" and not jackpot:
                how = "take"
            if how == "double" and jackpot:
                how = "take"
            if how == "take":
                self.take(player, win, jackpot)
            elif how == "leave":
                player.leave()
                state = player.join(self.room)
                player.books.release("bingo")
                player.books.pay(win + jackpot)
                player.books.check(money(state.get("realchips")), "coming back with a win left waiting", state)
                if jackpot:
                    player.bingo_stars = 0
                    player.bingo_pot = 0.0
                    self.probe.tally("bingo jackpots paid by leaving")
            elif how == "take jackpot":
                answer = self.request(player, [{"state": 3}])
                if answer.get("comment") or answer.get("prevstate") != 3:
                    player.finding("Take Jackpot refused with a jackpot waiting", got=answer)
                player.books.release("bingo")
                player.books.pay(jackpot)
                player.books.hold("bingo", win)
                player.books.check(money(answer.get("realchips")), "the Take Jackpot", answer)
                if money(answer.get("winamount")) != win:
                    player.finding(f"Take Jackpot left {answer.get('winamount')} waiting, where {plain(win)} was won",
                                   got=answer)
                self.after_paid(player, answer, jackpot, "Take Jackpot")
                self.take(player, win, 0.0)
            else:
                while win >= 1 and self.rng.random() < 0.7:
                    win = self.double_up(player, win)
                if win >= 1:
                    self.take(player, win, 0.0)
            if number % 25 == 0:
                player.books.sync("after a bingo draw")
        player.books.sync("after the bingo draws")

    def must_refuse(self, player, elements, what):
        before = player.books.balance
        reply = self.request(player, elements) if not isinstance(elements, dict) else None
        if isinstance(elements, dict):
            player.command("MD", elements)
            reply = params_of(player.expect("MR", 5, "no MR"))
        if reply.get("comment") != "Invalid Bet":
            player.finding(f"{what} taken", got=reply)
        chips = player.chips()
        if abs(chips - before) > 0.001:
            player.finding(f"{what}: the balance went from {plain(before)} to {plain(chips)}", got=reply)
            player.books.balance = chips

    def hostile(self, player):
        self.open(player)
        draw = [{"state": 0}]
        for elements, what in (([{"state": 1}], "Take with nothing won"),
                               ([{"state": 2}, {"bettype": self.BIG}], "a double-up with nothing won"),
                               ([{"state": 3}], "Take Jackpot with no jackpot"), ([{"state": 4}], "state 4"),
                               ([{"state": -1}], "state -1"), ([{"state": "0"}, {"bettype": 0, "betamount": 1.0}],
                                                              "state as text"),
                               ([{"state": 0, "x": 1}, {"bettype": 0, "betamount": 1.0}], "a state with a key more"),
                               ([], "an empty MDOS"), (draw, "a draw without stakes"),
                               (draw + [{"bettype": 6, "betamount": 1.0}], "ticket 6"),
                               (draw + [{"bettype": -1, "betamount": 1.0}], "ticket -1"),
                               (draw + [{"bettype": 0, "betamount": 1.0}] * 2, "one ticket twice"),
                               (draw + [{"bettype": 0, "betamount": 0.99}], "0.99, below the ticket's minimum"),
                               (draw + [{"bettype": 0, "betamount": 0.00125}], "a stake of 0.00125"),
                               (draw + [{"bettype": 0, "betamount": 1e-9}], "a stake of 1e-9"),
                               (draw + [{"bettype": 0, "betamount": 0.015}], "a stake of 0.015"),
                               (draw + [{"bettype": 0, "betamount": 1.005}], "a stake of 1.005"),
                               (draw + [{"bettype": 0, "betamount": 0.0}], "a stake of 0"),
                               (draw + [{"bettype": 0, "betamount": -1.0}], "a negative stake"),
                               (draw + [{"bettype": 0, "betamount": 1e308}], "a stake of 1e308"),
                               (draw + [{"bettype": 0, "betamount": "2"}], "a stake as text"),
                               (draw + [{"bettype": 0, "betamount": "NaN"}], "NaN as text"),
                               (draw + [{"bettype": 0, "betamount": 2}], "a stake as an integer"),
                               (draw + [{"bettype": 0, "betamount": 2.0, "betpos": "0"}], "a record with a key more"),
                               (draw + [{"bettype": t, "betamount": 333.51} for t in range(6)],
                                "2001.06 on six tickets, above the table's maximum"),
                               (draw + [{"bettype": t, "betamount": 1.0} for t in range(7)], "seven records")):
            self.must_refuse(player, elements, what)
        for params, what in (({}, "no MDOS"), ({"MDOS": {"state": 0}}, "MDOS as an object")):
            self.must_refuse(player, params, what)
        # With a win waiting: another draw, a double-up of an unknown guess; with a jackpot waiting, a double-up.
        for _ in range(2000):
            reply, win, jackpot = self.draw(player, {t: 1.0 for t in range(6)})
            if win + jackpot < 1:
                continue
            self.must_refuse(player, draw + [{"bettype": 0, "betamount": 1.0}], "a draw while a win waits")
            self.must_refuse(player, [{"state": 2}, {"bettype": 12}], "a double-up on guess 12")
            self.must_refuse(player, [{"state": 2}, {"bettype": self.BIG}, {"bettype": self.SMALL}],
                             "a double-up of two guesses")
            if not jackpot:
                self.take(player, win, 0.0)
                self.must_refuse(player, [{"state": 1}], "a second Take")
                continue
            self.must_refuse(player, [{"state": 2}, {"bettype": self.BIG}], "a double-up while a jackpot waits")
            answer = self.request(player, [{"state": 3}])
            player.books.release("bingo")
            player.books.pay(jackpot)
            player.books.hold("bingo", win)
            player.books.check(money(answer.get("realchips")), "the Take Jackpot", answer)
            self.after_paid(player, answer, jackpot, "Take Jackpot")
            self.must_refuse(player, [{"state": 3}], "Take Jackpot twice")
            self.take(player, win, 0.0)
            break
        player.books.sync("after the hostile requests at bingo")


def rooms(probe):
    return {room.room: room for room in (Slot(probe), Bingo(probe))}
