"""Money across rooms: nearly the whole balance staked at a timed table, then a round played in another room while
that stake waits. The balance then falls below 10 with the stake still in play, so no top-up may come; and once the
timed round is settled away, coming back finds it paid once, as its result says."""

from books import Stall, money, plain
from board_rooms import RoundClock
from wire import params_of

# The timed table, the room played meanwhile, and what is kept back from the stake for that room's round.
PAIRS = [("RezevOduzaTimer", "Blackjack", 12), ("TripleWheelTimer", "CasinoWar", 12),
         ("DoubleChanceTimer", "Bingo", 8), ("TripleWheelTimer", "MiniFlush", 12),
         ("KelTargetTimer", "ThreeReelSlots", 3),
         ("ERouletteTimer", "DiceColor", 3), ("TripleWheelTimer", "WheelOfRiches", 4),
         ("SingleChanceTimer", "SicBo", 4), ("ZivraCricketTimer", "DiceTwister", 7),
         ("SpecialAmRouletteTimer", "Blackjack", 12), ("AndarBaharTimer", "Bingo", 8),
         ("KelRouletteTimer", "CasinoWar", 12), ("CardRouletteTimer", "MiniFlush", 12),
         ("ERouletteMiniTimer", "Blackjack", 12), ("RouletteNeighboursTimer", "ThreeReelSlots", 3),
         ("RouletteNeighboursMiniTimer", "WheelOfRiches", 4)]
IDLE = 14  # house seconds in the other room: more than the 12 below 10 after which the house tops a player up
NEEDED = IDLE + 12  # house seconds from the stake to the timed round's result


class Across:
    def __init__(self, probe, rooms):
        self.probe = probe
        self.rooms = rooms

    def scenarios(self):
        return [(f"{timed} then {other}", lambda p, t=timed, o=other, k=kept: self.run(p, t, o, k))
                for timed, other, kept in PAIRS]

    def greedy(self, board, total):
        """Stakes within the table's limits that come to `total`."""
        stakes, left = {}, round(total, 2)
        for spot in sorted(board.spots, key=lambda s: -s.high):
            if left < spot.low:
                break
            amount = min(spot.high, left)
            trial = dict(stakes)
            trial[spot] = amount
            if board.within_limits(trial):
                stakes = trial
                left = round(left - amount, 2)
        return stakes if left == 0 else None

    def run(self, player, timed, other, kept):
        table = self.rooms[timed]
        board = table.board
        state = table.open(player)
        clock = RoundClock(player, board.schedule, state)
        latest = min(board.schedule.closes_at - 2, board.schedule.result_at - NEEDED)
        if not 1 <= clock.second() <= latest:
            clock.bet_at(1.5)
        stakes = self.greedy(board, player.books.balance - kept)
        if stakes is None:
            raise Stall(f"no stakes of {plain(player.books.balance - kept)} within {timed}'s limits")
        if not table.place(player, clock, stakes, "across"):
            return
        total = round(sum(stakes.values()), 2)
        settled = clock.result_moment()

        self.play_other(player, other)
        player.idle(player.house_seconds(IDLE))
        if player.now() > settled - player.house_seconds(1):
            # Slower than planned: the timed round may be settled already, and its win in the balance.
            self.probe.tally("cross-room runs that outlasted the timed round")
            player.books.settled_away()
        player.books.sync(f"after {IDLE} s at {other} with {plain(total)} staked at {timed}")
        self.finish_other(player, other)

        if not player.books.unknown:
            player.books.settled_away()
        player.idle_until(settled + player.house_seconds(2))
        state = table.open(player)
        paid = player.books.learn_away(money(state.get("realchips")))
        player.books.release("across")
        if board.schedule.holds_wins:
            if paid:
                player.finding(f"a win paid into the balance ({plain(paid)}) at a take-win table", got=state,
                               room=timed)
            paid = table.held_after_away(player, state)
        table.judge(player, stakes, board.last_past(state), paid, state, f"a round at {timed} played from {other}")
        player.books.sync(f"back at {timed}")
        self.probe.tally("cross-room runs")

    def play_other(self, player, other):
        """Rounds in the other room until the balance is below 10 (a few at most)."""
        room = self.rooms[other]
        if other == "MiniFlush":
            seat = room.sit(player)
            room.boot(player)
            room.act(player, seat, "PK", 20, 2)
            room.end(player, 10, True, "a hand packed")
            return
        if other in ("Blackjack", "ThreeReelSlots"):
            player.join(other)
            if other == "ThreeReelSlots":
                room.open(player)
        else:
            room.open(player)
        for number in range(10):
            # All but 2 of the balance, so that a lost round leaves it below 10.
            if other == "Blackjack" and number == 0:
                self.short_hand(player, room)
            elif other == "Blackjack":
                room.play_round(player, {3: round(player.books.balance - 2, 2)})
            elif other == "CasinoWar":
                play = int(player.books.balance - 2)
                reply = room.deal(player, play)
                if reply and reply.get("gameOver") == "0":
                    room.fold(player, play)
            elif other == "Bingo":
                _, win, jackpot = room.draw(player, {t: 1.0 for t in range(6)})
                if win + jackpot >= 1:
                    room.take(player, win, jackpot)
            elif other == "ThreeReelSlots":
                player.command("MD", {"MDOS": {"totalbet": 1.0}})
                reply = params_of(player.expect("MR", 5, "no MR to a spin"))
                player.books.take(1.0)
                player.books.pay(money(reply.get("winamt")) or 0)
            else:
                spot = min(room.board.spots, key=lambda s: (s.low, s.bettype))
                room.spun_round(player, {spot: max(spot.low, room.board.table_min)})
            player.books.sync(f"a round at {other}")
            if player.books.balance < 10:
                break

    def short_hand(self, player, room):
        """A blackjack hand of all but 2 of the balance: no double and no split can be paid for."""
        dealt = room.deal(player, {3: round(player.books.balance - 2, 2)})
        if not dealt:
            return
        _, hands = dealt
        room.pending(player)
        final = player.wait("FINAL", 0)
        if final is None:
            for cmd in ("DOUBLE", "SPLIT"):
                room.refused(player, cmd, {"betposition": 3}, f"a {cmd.lower()} that the balance cannot pay")
            player.command("GETACTIONS", {"betposition": -1})
            final = player.expect("FINAL", 5, "no FINAL after the last hand")
        player.drop({"NOBJ"})
        room.settle(player, hands, params_of(final))

    def over_balance(self, player, other):
        """A stake above what is left, within the room's limits: refused."""
        room = self.rooms[other]
        balance = player.books.balance
        what = f"a stake above the balance of {plain(balance)}"
        if other == "Blackjack" and balance < 10:
            room.refused(player, "DEAL", {"dealbets": [{"betposition": 3, "betamount": 10.0}]}, what)
        elif other == "CasinoWar" and balance < 10:
            room.must_refuse(player, "0,0`10", what)
        elif other == "Bingo":
            room.must_refuse(player, [{"state": 0}, {"bettype": 0, "betamount": float(int(balance) + 1)}], what)
        elif other == "ThreeReelSlots":
            reply = room.spin(player, {"MDOS": {"totalbet": max(1.0, round(balance + 0.01, 2))}})
            if "slots" in reply:
                player.finding(f"{what} taken", got=reply)
            player.books.sync(f"after {what}")
        elif other not in ("Blackjack", "CasinoWar", "MiniFlush"):
            spot = max(room.board.spots, key=lambda s: s.high)
            amount = max(spot.low, room.board.table_min, round(balance + 0.01, 2))
            if amount <= spot.high:
                reply = room.spin(player, room.board.params([room.board.record(spot, amount)]))
                if not room.refused(reply):
                    player.finding(f"{what} taken", got=reply)
                player.books.sync(f"after {what}")

    def finish_other(self, player, other):
        self.over_balance(player, other)
        player.leave()


def scenarios(probe, rooms):
    return Across(probe, rooms).scenarios()
