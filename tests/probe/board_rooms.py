"""The rooms whose stakes are records: valid rounds held to the books, then hostile stakes and bad orders.

A player-spun table answers every stake with "MR"; a refusal has hand "0". A timed table answers a refused stake with
"INVALID_BET" and an accepted one with nothing, so each stake is followed by "getchips": what came before its answer
tells what the table did.
"""

import math

from books import TOP_UP_BELOW, Returns, Stall, is_cents, money, plain
from boards import FREE_SPINS, Cricket, DiceTwister, Riches, Roulette, rng_for
from wire import params_of, short

LATE = "Request Arrived At Invalid Time"


class RoundClock:
    """Where a timed room's round stands, on this side's clock, from the "nextHandStart" of its join state."""

    def __init__(self, player, schedule, join_state):
        self.player = player
        self.schedule = schedule
        self.length = player.house_seconds(schedule.cycle)
        self.sync(join_state)

    def sync(self, params):
        to_next = money(params.get("nextHandStart"))
        if to_next is None:
            raise Stall(f"a join state without nextHandStart: {short(params)}")
        self.start = self.player.now() + self.player.house_seconds(to_next / 1000) - self.length

    def second(self):
        return ((self.player.now() - self.start) % self.length) * self.player.probe.rate

    def moment(self, second):
        """The next moment at which the round is at `second`."""
        now = self.player.now()
        rounds = math.floor((now - self.start) / self.length)
        moment = self.start + rounds * self.length + self.player.house_seconds(second)
        return moment if moment > now else moment + self.length

    def wait_for(self, second):
        """Waits for `second` of this round, or of the next once it has gone by (by more than half a second)."""
        now = self.player.now()
        moment = self.moment(second)
        if moment - self.length > now - self.player.house_seconds(0.5):
            return
        self.player.idle_until(moment)

    def bet_at(self, second):
        """Waits for a second of the betting time. The results of rounds before it are of no stakes sent from here."""
        self.wait_for(second)
        self.player.drop({"MR", "PMR"})

    def result_moment(self):
        """When the round under way is settled."""
        return self.moment(self.schedule.result_at)


class BoardRoom:
    def __init__(self, probe, board):
        self.probe = probe
        self.board = board
        self.returns = Returns()
        self.hands = set()
        self.rng = rng_for(board.room, probe.seed)

    @property
    def room(self):
        return self.board.room

    def scenarios(self):
        if self.board.schedule is None:
            runs = [self.spun_valid, self.spun_hostile]
            if isinstance(self.board, Riches):
                runs.append(self.spun_all_in)
        else:
            runs = [self.timed_valid, self.timed_valid, self.timed_hostile, self.timed_away]
            if self.board.schedule.holds_wins:
                runs.append(self.timed_take_win)
        return [(self.room, run) for run in runs]

    # Seating.

    def open(self, player):
        state = player.join(self.room)
        for cmd in self.board.tells:
            player.command(cmd)
            reply = {"BETDETAILS_REQ": "BETDETAILS", "PAYOUTDETAILS_REQ": "PAYOUTDETAILS"}[cmd]
            self.board.learn(player.expect(reply, 5, f"no {reply} to {cmd}"), self.returns)
        if getattr(self.board, "tells_payouts", False):
            told = player.wait("payoutdetails", 0.5)
            if told:
                self.board.learn(told, self.returns)
            else:
                player.finding("no payoutdetails before the join state")
        if isinstance(self.board, Riches):
            told = player.wait("PAYOUT", player.house_seconds(1) + 3)
            if told:
                self.board.learn(told, self.returns)
            else:
                player.finding("no PAYOUT after joining")
        player.books.check(money(state.get("realchips", (state.get("userinfo") or {}).get("realchips"))),
                           f"the join state of {self.room}", state)
        return state

    def records(self, stakes):
        return [self.board.record(spot, amount) for spot, amount in stakes.items()]

    def hand_id(self, player, params, staked, got):
        hand = str(params.get("handid"))
        if staked and hand == "0":
            player.finding("a round with stakes answered with hand 0", got=got)
        elif not staked and hand != "0":
            player.finding(f"a round without stakes answered with hand {hand}", got=got)
        elif staked:
            if hand in self.hands:
                player.finding(f"hand {hand} again", got=got)
            self.hands.add(hand)

    def judge(self, player, stakes, outcome, win, got, context="the round"):
        """Holds a round's win to the stakes that were taken for it."""
        if win is None:
            player.finding(f"{context}: no readable win", got=got)
            return
        if not is_cents(win):
            player.finding(f"{context}: a win of {win!r}, not whole cents", got=got)
            return
        if outcome is None:
            player.finding(f"{context}: a result that cannot be read", got=got)
            return
        complaint = self.returns.complaint(self.board.parts(stakes, outcome), win)
        if complaint:
            staked = ", ".join(f"{plain(a)} on {s.bettype}/{s.betpos}" for s, a in stakes.items()) or "nothing"
            player.finding(f"{context} {complaint} (stakes: {staked})", got=got)

    # Player-spun.

    def spin(self, player, params):
        player.command(self.board.cmd, params)
        return params_of(player.expect("MR", 5, f"no MR to {self.board.cmd}"))

    def refused(self, params):
        return str(params.get("handid")) == "0" or str(params.get("comment", "0")).strip() != "0"

    def spun_round(self, player, stakes, free_spins=True):
        """One round of these stakes, held to the books; free spins it wins are played unless `free_spins` is off."""
        sent_params = self.board.params(self.records(stakes))
        params = self.spin(player, sent_params)
        sent = player.last_sent
        total = round(sum(stakes.values()), 2)
        if self.refused(params):
            player.finding(f"stakes within the limits refused: {short(sent_params)}", got=params)
            player.books.check(self.board.balance_of(params), "a refusal")
            return params
        self.hand_id(player, params, True, params)
        self.probe.played(self.room)
        outcome = self.board.outcome(params)
        win = self.board.win_of(params)
        self.judge(player, stakes, outcome, win, params)
        if "totalbet" in params and money(params["totalbet"]) != total:
            player.finding(f"a round of {plain(total)} told as totalbet {params['totalbet']}", sent, params)
        player.books.take(total)
        player.books.pay(win or 0)
        player.books.check(self.board.balance_of(params), "the MR", params)
        if free_spins and isinstance(self.board, Riches) and outcome and outcome.result == FREE_SPINS:
            self.free_spins(player, stakes, params)
        return params

    def free_spins(self, player, stakes, params, play=True):
        count = params.get("freespincount")
        if not isinstance(count, int) or count < 1:
            player.finding("free spins without a count", got=params)
            return
        player.books.owe("free spins")
        # No new round while they wait.
        refused = self.spin(player, self.board.params(self.records(stakes)))
        if not self.refused(refused):
            player.finding("a round taken while free spins wait", got=refused)
        player.books.check(self.board.balance_of(refused), "a round refused while free spins wait", refused)
        if not play:
            return
        for left in range(count - 1, -1, -1):
            player.command("MD", {"MDOS": [{"freespin": True}]})
            reply = params_of(player.expect("MRFS", 5, "no MRFS to a free spin"))
            result = money(reply.get("freespinresult"))
            win = money(reply.get("freespinwin"))
            if result is None or not 0 <= result <= 36 or win is None:
                player.finding("an MRFS that cannot be read", got=reply)
                return
            self.judge(player, stakes, self.board.outcome({"wheelresult": reply["freespinresult"]}), win, reply,
                       "a free spin")
            if reply.get("remainingspins") != left:
                player.finding(f"remainingspins {reply.get('remainingspins')} where {left} are left", got=reply)
            player.books.pay(win)
            player.books.check(money(reply.get("realchips")), "the MRFS", reply)
        player.books.paid_owed("free spins")
        player.command("MD", {"MDOS": [{"freespin": True}]})
        extra = player.wait(lambda m: m.get("cmd") in ("MRFS", "MR"), 0.5)
        if extra and params_of(extra).get("freespinwin") not in (None, "0"):
            player.finding("a free spin played after the last", got=extra)
        player.books.sync("after the free spins")

    def spun_valid(self, player):
        self.open(player)
        for number in range(self.probe.rounds):
            stakes = self.board.valid_round(self.rng, player.books.balance)
            if stakes is None:
                break
            self.spun_round(player, stakes)
            if number % 25 == 0:
                player.books.sync(f"round {number + 1} of {self.room}")
        player.books.sync(f"after the rounds of {self.room}")

    def spun_hostile(self, player):
        self.open(player)
        for what, params in self.hostile(player.books.balance):
            reply = self.spin(player, params)
            if not self.refused(reply):
                player.finding(f"{what} taken", got=reply)
                player.books.balance = self.board.balance_of(reply) or player.books.balance
            else:
                player.books.check(self.board.balance_of(reply), f"the refusal of {what}", reply)
            player.books.sync(f"after {what}")
        self.spun_variants(player)
        if isinstance(self.board, Riches):
            self.riches_orders(player)
        player.books.sync(f"after the hostile stakes at {self.room}")

    def spun_variants(self, player):
        """A position written otherwise ("07"): the house may refuse it, or take it as the spot it names, added to
        that spot's stake."""
        spot = self.board.hostile_spot()
        variant = self.variant_record(spot, spot.low)
        reply = self.spin(player, self.board.params([variant]))
        if not self.refused(reply):
            win = self.board.win_of(reply)
            self.judge(player, {spot: spot.low}, self.board.outcome(reply), win, reply,
                       f"a stake on {spot.betpos} written {variant['betpos']!r}")
            player.books.take(spot.low)
            player.books.pay(win or 0)
        player.books.check(self.board.balance_of(reply), "a position written otherwise", reply)
        spot = self.limit_spot(player.books.balance)
        if spot is None:
            return
        first = round(spot.high - spot.low / 2, 2)
        both = [self.board.record(spot, first), self.variant_record(spot, spot.low)]
        reply = self.spin(player, self.board.params(both))
        if not self.refused(reply):
            player.finding(f"{plain(first)} on {spot.betpos} and {plain(spot.low)} on {both[1]['betpos']!r} taken, "
                           f"more than the spot's {plain(spot.high)}", got=reply)
            player.books.balance = self.board.balance_of(reply) or player.books.balance
        player.books.sync("after a spot staked past its maximum in two spellings")

    def colours(self):
        """The wheel of riches' four colours, which cover every number."""
        return [spot for spot in self.board.spots if spot.bettype == 0 and spot.betpos in ("1", "2", "3", "4")]

    def riches_orders(self, player):
        """A free spin asked for with none won; then a run of free spins left half-way."""
        player.command("MD", {"MDOS": [{"freespin": True}]})
        reply = player.wait(lambda m: m.get("cmd") in ("MRFS", "MR"), 0.5)
        if reply and money(params_of(reply).get("freespinwin") or 0):
            player.finding("a free spin paid with none won", got=reply)
        player.books.sync("after a free spin asked for with none won")
        for _ in range(400):
            stakes = {spot: 2.0 for spot in self.colours()}
            params = self.spun_round(player, stakes, free_spins=False)
            if self.refused(params):
                continue
            outcome = self.board.outcome(params)
            if outcome and outcome.result == FREE_SPINS:
                self.free_spins(player, stakes, params, play=False)
                before = player.books.balance
                player.leave()
                player.idle(0.1)
                state = player.join(self.room)
                player.books.paid_owed("free spins")  # leaving played them
                after = player.chips()
                count = params.get("freespincount") or 0
                won = round(after - before, 2)
                if won < 0 or won > count * 8 + 0.001 or not is_cents(won):
                    player.finding(f"leaving with {count} free spins to play paid {plain(won)}", got=state)
                player.books.balance = after
                player.command("MD", {"MDOS": [{"freespin": True}]})
                extra = player.wait(lambda m: m.get("cmd") in ("MRFS", "MR"), 0.5)
                if extra:
                    player.finding("a free spin played after leaving had paid them", got=extra)
                player.books.sync("after coming back from free spins left unplayed")
                return

    def spun_all_in(self, player):
        """The whole balance staked on the colours, round after round, until a round wins free spins: that round pays
        nothing, so the balance is then nothing, and the spins are owed. The player waits past the house's time before
        a top-up without playing them: none may come while they wait."""
        self.open(player)
        colours = self.colours()
        for _ in range(4000):
            balance = player.books.balance
            if balance < 2 * len(colours):
                player.idle(player.house_seconds(14))  # dry, and owed nothing: the top-up comes
                player.books.sync("waiting for a top-up")
                continue
            each = min(colours[0].high, math.floor(balance * 100 / len(colours)) / 100)
            stakes = {spot: each for spot in colours}
            stakes[colours[-1]] = round(min(colours[-1].high, balance - each * (len(colours) - 1)), 2)
            params = self.spun_round(player, stakes, free_spins=False)
            if self.refused(params):
                return
            outcome = self.board.outcome(params)
            if not outcome or outcome.result != FREE_SPINS:
                continue
            if player.books.balance >= TOP_UP_BELOW:  # more than the colours could take: play them, and go on
                self.free_spins(player, stakes, params)
                continue
            player.books.owe("free spins")
            player.idle(player.house_seconds(14))
            self.probe.tally("free spins left waiting at a balance below 10")
            self.free_spins(player, stakes, params)
            return
        player.finding("no free spins at a balance below 10 in 4000 rounds")

    # The stakes that every table must refuse.

    def limit_spot(self, balance):
        """The spot with the largest maximum that the balance can stake past it."""
        spots = [s for s in self.board.spots if s.high + s.low <= balance - 1]
        return max(spots, key=lambda s: s.high, default=None)

    def variant_record(self, spot, amount):
        record = self.board.record(spot, amount)
        record["betpos"] = self.board.variant(spot)
        return record

    def hostile(self, balance):
        """(what, params) of stakes to be refused, each alone in its message."""
        board = self.board
        spot = board.hostile_spot()
        low, high = spot.low, spot.high

        def one(amount):
            return [board.record(spot, amount)]

        def typed(value):
            record = board.record(spot, low)
            record["betamount"] = value
            return [record]

        def keyed(**changes):
            record = board.record(spot, low)
            for key, value in changes.items():
                if value is None:
                    record.pop(key)
                else:
                    record[key] = value
            return [record]

        if isinstance(board, Cricket):
            return self.hostile_packed(spot)
        cases = [("a stake of 0.00125", one(0.00125)), ("a stake of 1e-9", one(1e-9)), ("a stake of 0.015", one(0.015)),
                 (f"a stake of {low + 0.005:g}, part of a cent", one(low + 0.005)), ("a negative stake", one(-low)),
                 ("a stake of 0", one(0.0)), ("a stake of 1e308", one(1e308)), ("NaN as text", typed("NaN")),
                 ("inf as text", typed("inf")), ("a stake as text", typed(f"{low:g}")),
                 ("a stake as an integer", typed(int(low))), ("a stake of null", typed(None)),
                 ("a stake of true", typed(True)),
                 (f"{plain(high + 0.01)}, above the spot's maximum of {plain(high)}", one(high + 0.01)),
                 ("an unknown bet type", keyed(bettype=99)), ("bet type -1", keyed(bettype=-1)),
                 ("an unknown position", keyed(betpos="999")), ("an empty position", keyed(betpos="")),
                 ("a position that is no number", keyed(betpos="x")), ("position -1", keyed(betpos="-1")),
                 ("bet type as text", keyed(bettype=str(spot.bettype))), ("position as a number", keyed(betpos=1)),
                 ("a record without betamount", keyed(betamount=None)),
                 ("a record without betpos", keyed(betpos=None)), ("a record without bettype", keyed(bettype=None)),
                 ("a record that is a number", [5]), ("a record that is a list", [[spot.bettype, spot.betpos, low]])]
        # Each kind of limit that the board's spots keep to, at one spot of it.
        for other in {(s.bettype, s.low, s.high): s for s in board.spots}.values():
            where = f"{other.bettype}/{other.betpos}"
            if other.low >= 0.02:
                cases.append((f"{plain(other.low - 0.01)} on {where}, below its minimum of {plain(other.low)}",
                               [board.record(other, round(other.low - 0.01, 2))]))
            if other is not spot and other.high + 0.01 <= balance:
                cases.append((f"{plain(other.high + 0.01)} on {where}, above its maximum of {plain(other.high)}",
                               [board.record(other, round(other.high + 0.01, 2))]))
        if isinstance(board, Roulette):
            cases += [(what, self.records(stakes)) for what, stakes in self.exposures(balance)]
        if board.table_min > low:
            cases.append((f"a round of {plain(low)}, below the table's minimum of {plain(board.table_min)}", one(low)))
        if high > balance:
            cases.append((f"{plain(balance + 0.01)}, more than the balance", one(round(balance + 0.01, 2))))
        over = self.past_table_maximum(balance)
        if over:
            cases.append((f"stakes of {plain(sum(over.values()))}, above the table's maximum of "
                          f"{plain(board.table_max)}", self.records(over)))
        if isinstance(board, DiceTwister):
            faces = {s: board.minimum for s in board.spots if s.bettype == 1}
            cases.append((f"stakes on {len(faces)} faces, more than {board.max_faces}", self.records(faces)))
        cases.append((f"{board.board_spots + 1} records, more than the board's {board.board_spots} spots",
                      one(low) * (board.board_spots + 1)))
        # As many as a player's frame holds: a longer frame ends the connection unread.
        cases.append(("1500 records", one(low) * 1500))
        params = [(what, board.params(records)) for what, records in cases]
        params += [("MDOS as an object", {"MDOS": board.record(spot, low)}), ("MDOS as text", {"MDOS": "1"}),
                   ("MDOS as null", {"MDOS": None})]
        if board.schedule is None:
            params += [("an empty MDOS", {"MDOS": []}), ("no MDOS", {})]
        return params

    def hostile_packed(self, spot):
        """The cricket's "R1": records packed in a text."""
        low = spot.low

        def packed(md, betamt=low):
            return {"md": md, "betamt": betamt}

        p = spot.betpos
        cases = [(f"a stake of {amount}", packed(f"0,1,1`{p}`{amount}", total))
                 for amount, total in (("0.00125", 0.00125), ("1e-9", 1e-9), ("0.015", 0.015), ("-2", -2.0),
                                       ("0", 0.0), ("1e308", 1e308), ("NaN", 0.0), ("inf", 0.0), ("nan", 0.0),
                                       (f"{low + 0.005:g}", low + 0.005), ("1.99", 1.99), ("5000.01", 5000.01))]
        cases += [("a count that is not the records'", packed(f"0,2,1`{p}`{low:g}")),
                  ("a count of 0 with a record", packed(f"0,0,1`{p}`{low:g}")),
                  ("a betamt that is not the sum", packed(f"0,1,1`{p}`{low:g}", low + 1)),
                  ("a betamt as an integer", packed(f"0,1,1`{p}`{low:g}", int(low))),
                  ("a betamt as text", packed(f"0,1,1`{p}`{low:g}", f"{low:g}")),
                  ("no betamt", {"md": f"0,1,1`{p}`{low:g}"}), ("no md", {"betamt": low}),
                  ("md as a number", packed(5)), ("a head other than 0", packed(f"1,1,1`{p}`{low:g}")),
                  ("a trailing comma", packed(f"0,1,1`{p}`{low:g},")), ("a record of two fields", packed(f"0,1,1`{p}")),
                  ("a record of four fields", packed(f"0,1,1`{p}`{low:g}`1")),
                  ("an unknown player", packed(f"0,1,1`11`{low:g}")),
                  ("an unknown bet type", packed(f"0,1,2`{p}`{low:g}")),
                  ("an empty position", packed(f"0,1,1``{low:g}")),
                  ("a position that is no number", packed(f"0,1,1`x`{low:g}")),
                  ("12 records, more than the board's 11",
                   packed("0,12," + ",".join([f"1`{p}`{low:g}"] * 12), 12 * low)),
                  ("12000 records", packed("0,12000," + ",".join([f"1`{p}`{low:g}"] * 12000), 12000 * low))]
        if self.board.schedule is None:
            cases.append(("no stakes", packed("0,0,", 0.0)))
        return cases

    def exposures(self, balance):
        """A roulette's stakes that, shared among the numbers they cover, put more than its straight maximum on one
        number (by more than the 2 cents that the house lets pass): a straight near the maximum and a split over it."""
        board = self.board
        straight = next(s for s in board.spots if s.bettype == 1 and s.covers == frozenset([5]))
        split = next(s for s in board.spots if s.bettype == 2 and 5 in s.covers)
        first = round(board.straight_max - 0.5, 2)
        if first + split.low > balance:
            return []
        what = (f"{plain(first)} on number 5 and {plain(split.low)} on a split of it, "
                f"{plain(first + split.low / 2)} on the number, above the {plain(board.straight_max)} a number takes")
        return [(what, {straight: first, split: split.low})]

    def past_table_maximum(self, balance):
        """Stakes within each spot's limits that add up to just past the table's maximum, if the balance has it."""
        board = self.board
        if board.table_max + 0.01 > balance:
            return None
        stakes, total = {}, 0.0
        for spot in sorted(board.spots, key=lambda s: -s.high):
            if total > board.table_max or (spot.bettype == 1 and isinstance(board, DiceTwister)):
                continue
            amount = min(spot.high, round(board.table_max + 0.01 - total, 2))
            if amount >= spot.low:
                stakes[spot] = amount
                total = round(total + amount, 2)
        return stakes if total > board.table_max else None

    # Timed.

    def stake(self, player, params):
        """Sends stakes to a timed table, then "getchips": (the INVALID_BET that came before its answer, or None;
        the balance before, as the books hold it; the balance after, as the house tells it)."""
        before = player.books.balance
        player.command(self.board.cmd, params)
        sent = player.last_sent
        player.command("getchips", zone=True, quiet=True)
        chips = money(params_of(player.expect("chips", 5, "no answer to getchips after stakes")).get("realchips"))
        invalid = player.wait("INVALID_BET", 0)
        player.last_sent = sent
        return invalid, before, chips

    def place(self, player, clock, stakes, key):
        """Sends stakes within the limits to a timed table; True once it has taken them, and the books with it."""
        invalid, before, chips = self.stake(player, self.board.params(self.records(stakes)))
        total = round(sum(stakes.values()), 2)
        if invalid is None and abs(before - total - chips) <= 0.001:
            player.books.take(total)
            player.books.hold(key, total, clock.result_moment() - player.house_seconds(1))
            return True
        late = invalid is not None and str(params_of(invalid).get("comment", "")).lower() == LATE.lower()
        if late and clock.second() >= self.board.schedule.closes_at - 1:
            self.probe.tally("stakes that the probe sent late by its own clock")
        else:
            player.finding(f"stakes within the limits not taken ({plain(total)}, the balance {plain(before)} then "
                           f"{plain(chips)})", got=invalid)
        player.books.check(chips, "after stakes that were not taken")
        return False

    def timed_round(self, player, clock, stakes, key, split=False):
        """Sends the stakes (in two messages, if `split`), then takes the round's result."""
        spots = list(stakes)
        parts = [spots[: len(spots) // 2], spots[len(spots) // 2:]] if split and len(spots) > 1 else [spots]
        taken = {}
        for part in parts:
            if not self.place(player, clock, {spot: stakes[spot] for spot in part}, key):
                break
            taken.update({spot: stakes[spot] for spot in part})
        return self.settle(player, clock, taken, key)

    def settle(self, player, clock, stakes, key):
        """Awaits the round's "MR" and holds it to the stakes."""
        board, schedule = self.board, self.board.schedule
        timeout = clock.result_moment() - player.now() + player.house_seconds(3) + 2
        early = None
        if schedule.early_at is not None and schedule.early_at != schedule.result_at:
            early = player.wait("PMR", timeout)
        result = player.wait("MR", timeout)
        if result is None:
            raise Stall(f"no MR by second {schedule.result_at + 3}")
        params = params_of(result)
        staked = bool(stakes)
        if stakes is not None:  # None: stakes that should have been refused were taken, and the round is unknown
            self.hand_id(player, params, staked, params)
        if staked:
            self.probe.played(self.room)
        outcome = board.outcome(params)
        if early is not None and outcome is not None and not isinstance(self.board, DiceTwister):
            told = board.early_outcome(params_of(early))
            if told is None or told.result != outcome.result:
                player.finding(f"a PMR of {short(params_of(early))} and then an MR of another result", got=params)
        elif early is not None and outcome is not None:
            told = board.outcome(params_of(early))
            if told is None or told.dice != outcome.dice:
                player.finding("a PMR of other dice than its MR", got=params)
        win = board.win_of(params)
        if stakes is not None:
            self.judge(player, stakes, outcome, win, params)
        player.drop({"PMR"})
        player.books.release(key)
        player.books.release("taken")
        if schedule.holds_wins:
            if win:
                player.books.hold(("held", self.room), win)
        else:
            player.books.pay(win or 0)
        player.books.check(board.balance_of(params), "the MR", params)
        return params

    def betting_second(self, clock, earliest=2):
        """A second well inside the betting time."""
        latest = self.board.schedule.closes_at - 4
        second = clock.second()
        if earliest <= second <= latest:
            return second
        return earliest + self.rng.random() * max(0.0, latest - earliest) / 3

    def timed_valid(self, player):
        state = self.open(player)
        clock = RoundClock(player, self.board.schedule, state)
        for number in range(self.probe.timed_rounds):
            clock.bet_at(self.betting_second(clock))
            stakes = self.board.valid_round(self.rng, player.books.balance - 10)
            self.timed_round(player, clock, stakes, ("round", number), split=number % 2 == 1)
            if self.board.schedule.holds_wins and player.books.held.get(("held", self.room)):
                self.take(player, player.books.held[("held", self.room)][0])
        player.books.sync(f"after the rounds of {self.room}")

    def timed_hostile(self, player):
        state = self.open(player)
        schedule = self.board.schedule
        clock = RoundClock(player, schedule, state)
        clock.bet_at(2)
        taken = False
        for what, params in self.hostile(player.books.balance):
            taken |= self.must_refuse(player, params, what)
        invalid, _, _ = self.stake(player, self.board.empty_params())
        if invalid:
            player.finding("a round sent without stakes refused", got=invalid)
        late = self.board.valid_round(self.rng, player.books.balance - 10)
        if schedule.early_at is not None and schedule.early_at != schedule.result_at:
            clock.wait_for(schedule.early_at + 0.5)
            taken |= self.must_refuse(player, self.board.params(self.records(late)), "stakes between PMR and MR", LATE)
        self.settle(player, clock, None if taken else {}, "nothing")
        if schedule.result_at + 2 < schedule.cycle - 1:
            clock.wait_for(schedule.result_at + 1)
            if self.must_refuse(player, self.board.params(self.records(late)), "stakes after the betting time", LATE):
                clock.bet_at(2)
                self.settle(player, clock, None, "nothing")
        # Each round's limits hold over all its messages.
        for number in range(len(self.limit_tests(player.books.balance))):
            clock.bet_at(self.betting_second(clock))
            tests = self.limit_tests(player.books.balance)
            if number >= len(tests):
                break
            test = tests[number]
            first, second, what = test
            if not self.place(player, clock, first, "limits"):
                self.settle(player, clock, {}, "nothing")
                continue
            taken = self.must_refuse(player, self.board.params(second), what)
            self.settle(player, clock, None if taken else first, "limits")
            if schedule.holds_wins and player.books.held.get(("held", self.room)):
                self.take(player, player.books.held[("held", self.room)][0])
        # Stakes in a round's last second are for the next round, and are played in it.
        clock.bet_at(schedule.cycle - 0.5)
        stakes = self.board.valid_round(self.rng, player.books.balance - 10)
        invalid, before, chips = self.stake(player, self.board.params(self.records(stakes)))
        total = round(sum(stakes.values()), 2)
        if invalid is None and abs(before - total - chips) <= 0.001:
            player.books.take(total)
            player.books.hold("next", total, clock.result_moment() - player.house_seconds(1))
            self.settle(player, clock, stakes, "next")
            self.probe.tally("stakes taken in a round's last second, for the next")
        elif invalid is not None and str(params_of(invalid).get("comment", "")).lower() == LATE.lower():
            player.books.check(chips, "stakes refused in a round's last second")
        else:
            player.finding(f"stakes in a round's last second neither taken nor refused (the balance {plain(before)} "
                           f"then {plain(chips)})", got=invalid)
            player.books.balance = chips
        player.books.sync(f"after the hostile stakes at {self.room}")

    def must_refuse(self, player, params, what, comment=None):
        """Sends stakes that the table must refuse; True if it took them after all."""
        invalid, before, chips = self.stake(player, params)
        if abs(chips - before) > 0.001:
            player.finding(f"{what} taken: the balance went from {plain(before)} to {plain(chips)}",
                           got=invalid or {"INVALID_BET": None, "getchips": chips})
            player.books.balance = chips
            player.books.hold("taken", round(before - chips, 2))
            return True
        if invalid is None:
            return False  # dropped without a word: the round's MR shows whether it was played
        else:
            told = params_of(invalid)
            if comment and str(told.get("comment", "")).lower() != comment.lower():
                player.finding(f"{what} refused as {told.get('comment')!r}, not {comment!r}", got=invalid)
            player.books.check(money(told.get("realchips")), f"the refusal of {what}", invalid)
            return False

    def limit_tests(self, balance):
        """(first message's stakes, second message's records, what): the first is within the limits, the two
        together are not."""
        tests = []
        spot = self.limit_spot(balance)
        if spot:
            first = round(spot.high - spot.low / 2, 2)
            tests.append(({spot: first}, [self.board.record(spot, spot.low)],
                          f"{plain(spot.low)} more on a spot that holds {plain(first)} of its {plain(spot.high)}"))
            tests.append(({spot: first}, [self.variant_record(spot, spot.low)],
                          f"{plain(spot.low)} more on a spot that holds {plain(first)}, its position written "
                          f"{self.board.variant(spot)!r}"))
        over = self.past_table_maximum(balance)
        if over and len(over) > 1:
            items = list(over.items())
            tests.append((dict(items[:-1]), self.records(dict(items[-1:])),
                          f"stakes that take the round past the table's {plain(self.board.table_max)}"))
        if isinstance(self.board, DiceTwister):
            faces = [s for s in self.board.spots if s.bettype == 1]
            tests.append(({s: self.board.minimum for s in faces[:3]}, self.records({faces[3]: self.board.minimum}),
                          "a fourth face in a second message"))
        if isinstance(self.board, Roulette):
            for what, stakes in self.exposures(balance):
                (straight, first), (split, low) = stakes.items()
                tests.append(({straight: first}, self.records({split: low}), f"{what}, in a second message"))
        return tests

    def take(self, player, held):
        player.command("REQ_TAKE")
        told = params_of(player.expect("TAKE", 5, "no TAKE to REQ_TAKE"))
        win = money(told.get("winamt"))
        if win is None or abs(win - held) > 0.001:
            player.finding(f"TAKE of {told.get('winamt')} where {plain(held)} was held", got=told)
        player.books.release(("held", self.room))
        player.books.pay(win or 0)
        player.books.check(money(told.get("realchips")), "the TAKE", told)
        return win

    def timed_away(self, player):
        """Stakes, then leaving before the result (for the lobby, or for another room) and coming back after it: the
        round is paid once, as its result says."""
        schedule = self.board.schedule
        for how in ("leaving", "joining another room", "a dropped connection"):
            state = self.open(player)
            clock = RoundClock(player, schedule, state)
            clock.bet_at(self.betting_second(clock))
            stakes = self.board.valid_round(self.rng, player.books.balance - 10)
            if not self.place(player, clock, stakes, "away"):
                continue
            settled = clock.result_moment()
            if how == "leaving":
                player.leave()
            elif how == "joining another room":
                player.join("CasinoWar")
            else:
                player.close()
            player.books.settled_away()
            player.idle_until(settled + player.house_seconds(2))
            if player.closed:
                player.login(again=True)
            state = self.open(player)
            paid = player.books.learn_away(money(state.get("realchips")))
            player.books.release("away")
            outcome = self.board.last_past(state)
            if schedule.holds_wins:
                if paid:
                    player.finding(f"a win paid into the balance ({plain(paid)}) at a take-win table", got=state)
                paid = self.held_after_away(player, state)
            self.judge(player, stakes, outcome, paid, state, f"a round played while away by {how}")
            player.books.sync("after coming back")
            clock = RoundClock(player, schedule, state)
            later = player.wait("MR", clock.result_moment() - player.now() + player.house_seconds(3) + 2)
            if later and str(params_of(later).get("handid")) != "0":
                player.finding("a round without stakes after coming back answered with a hand", got=later)
            if later:
                player.books.check(self.board.balance_of(params_of(later)), "an MR after coming back", later)
            player.books.sync("a round after coming back")

    def held_after_away(self, player, state):
        """At a take-win table: the win of a round played away waits, as "takebtnflag" tells, and REQ_TAKE pays it."""
        player.command("REQ_TAKE")
        told = params_of(player.expect("TAKE", 5, "no TAKE to REQ_TAKE"))
        win = money(told.get("winamt")) or 0.0
        if (state.get("takebtnflag") == "1") != (win > 0):
            player.finding(f"takebtnflag {state.get('takebtnflag')!r} with a win of {plain(win)} waiting", got=state)
        player.books.pay(win)
        player.books.check(money(told.get("realchips")), "the TAKE", told)
        return win

    def timed_take_win(self, player):
        """A take-win table: a win waits for REQ_TAKE, across rounds and visits, and is paid once."""
        state = self.open(player)
        schedule = self.board.schedule
        clock = RoundClock(player, schedule, state)
        player.command("REQ_TAKE")
        told = player.wait("TAKE", 3)
        if told and money(params_of(told).get("winamt")):
            player.finding("REQ_TAKE with nothing won paid", got=told)
        player.books.sync("after REQ_TAKE with nothing won")
        covering = self.covering_stakes()
        for number in range(2):
            clock.bet_at(self.betting_second(clock))
            self.timed_round(player, clock, covering, ("cover", number))
        held = player.books.held.get(("held", self.room), [0])[0]
        if held <= 0:
            player.finding("two rounds staked on every result left no win waiting")
            return
        player.leave()
        player.idle(player.house_seconds(3))
        state = self.open(player)
        if state.get("takebtnflag") != "1":
            player.finding(f"takebtnflag {state.get('takebtnflag')!r} with {plain(held)} waiting", got=state)
        self.take(player, held)
        player.command("REQ_TAKE")
        again = player.wait("TAKE", 3)
        if again and money(params_of(again).get("winamt")):
            player.finding("a held win paid twice", got=again)
        player.books.sync("after taking a held win twice")
        player.leave()
        state = self.open(player)
        if state.get("takebtnflag") != "0":
            player.finding(f"takebtnflag {state.get('takebtnflag')!r} after the win was taken", got=state)
        player.books.sync("after coming back to a taken win")

    def covering_stakes(self):
        """The least stakes that win whatever the result."""
        if self.board.room == "KelTargetTimer":
            return {spot: spot.low for spot in self.board.spots}
        return {spot: spot.low for spot in self.board.spots if spot.bettype == 1}

