"""The card tables that play by moves: blackjack, casino war and the mini flush table.

Each hand is played through, every move's money held to the books, each pay to the cards that the replies show; then
moves out of turn, bad stakes, and leaving (or losing the connection) in the middle of a hand.
"""

import struct

from books import Returns, Stall, cents_down, is_cents, money, plain
from boards import rng_for
from wire import params_of, short

# What a better hand returns at the flush table, its stakes included.
BETTER_HAND = 1.95

OK = 100


def blackjack_points(cards):
    total, aces = 0, 0
    for card in cards:
        rank = card[1:]
        if rank == "A":
            aces += 1
            total += 11
        elif rank in ("K", "Q", "J", "10"):
            total += 10
        else:
            total += int(rank)
    while total > 21 and aces:
        total -= 10
        aces -= 1
    return total


class Hand:
    def __init__(self, position, stake, cards, from_split=False):
        self.position = position
        self.stake = stake
        self.cards = list(cards)
        self.insurance = 0.0
        self.from_split = from_split
        self.surrendered = False

    def natural(self):
        return len(self.cards) == 2 and not self.from_split and blackjack_points(self.cards) == 21


# Blackjack's results, as "result" writes them.
BLACKJACK, PUSH, WIN, LOSE, BUST = 0, 1, 2, 3, 4
RESULT_NAMES = {BLACKJACK: "blackjack", PUSH: "push", WIN: "win", LOSE: "lose", BUST: "bust"}


def expected_result(hand, dealer):
    """The result of a hand against the dealer's cards, by the rules the table tells."""
    dealer_points = blackjack_points(dealer)
    dealer_natural = len(dealer) == 2 and dealer_points == 21
    points = blackjack_points(hand.cards)
    if hand.surrendered:
        return LOSE
    if points > 21:
        return BUST
    if hand.natural():
        return PUSH if dealer_natural else BLACKJACK
    if dealer_natural or (dealer_points <= 21 and dealer_points > points):
        return LOSE
    if dealer_points > 21 or points > dealer_points:
        return WIN
    return PUSH


class Blackjack:
    room = "Blackjack"

    def __init__(self, probe):
        self.probe = probe
        self.returns = Returns()
        self.rng = rng_for(self.room, probe.seed)
        self.hands_seen = set()

    def scenarios(self):
        return [(self.room, self.valid), (self.room, self.hostile), (self.room, self.away)]

    def request(self, player, cmd, params):
        player.command(cmd, params)
        return params_of(player.expect(f"{cmd}_RES", 5, f"no {cmd}_RES to {cmd}"))

    def pending(self, player):
        """Whatever the table sent unasked so far: a ping, and what came before its answer."""
        player.command("getchips", zone=True, quiet=True)
        chips = money(params_of(player.expect("chips", 5, "no answer to getchips")).get("realchips"))
        return chips

    def deal(self, player, bets):
        """A round's first request: the hands dealt, or None when the table refused it."""
        params = {"dealbets": [{"betposition": p, "betamount": float(a)} for p, a in bets.items()]}
        reply = self.request(player, "DEAL", params)
        if reply.get("status") != OK:
            player.finding(f"a deal within the limits refused: {short(params)}", got=reply)
            return None
        hand = str(reply.get("handid"))
        if hand in self.hands_seen or hand == "0":
            player.finding(f"hand {hand} again", got=reply)
        self.hands_seen.add(hand)
        total = round(sum(bets.values()), 2)
        player.books.take(total)
        player.books.hold("blackjack", total)
        hands = {}
        for deck in reply.get("decksdata") or []:
            position = deck.get("deckposition")
            cards = deck.get("cardslist") or []
            hands[position] = Hand(position, bets.get(position, 0), cards)
            if str(blackjack_points(cards)) != str(deck.get("cardssum")):
                player.finding(f"cards {cards} told as {deck.get('cardssum')} points", got=reply)
        if set(hands) != set(bets):
            player.finding(f"a deal of {sorted(bets)} dealt hands {sorted(hands)}", got=reply)
        return reply, hands

    def play_round(self, player, bets, leave_at=None):
        """Plays a round through: insurance, then each hand by a random choice among its actions. `leave_at`: the
        number of moves after which the player walks away instead (the house ends the hand)."""
        dealt = self.deal(player, bets)
        if not dealt:
            return None
        reply, hands = dealt
        dealer_up = reply.get("dealerCard")
        moves = 0
        self.pending(player)
        final = player.wait("FINAL", 0)
        if final is None and reply.get("insurance"):
            for position in sorted(hands):
                deck = next(d for d in reply["decksdata"] if d.get("deckposition") == position)
                if 7 not in (deck.get("nextactions") or []):
                    continue
                insured = self.rng.random() < 0.5
                answer = self.request(player, "INSURANCE", {"betposition": position, "insured": insured})
                cost = money(answer.get("insuranceAmount")) or 0.0
                expected = cents_down(hands[position].stake / 2) if insured else 0.0
                if expected > player.books.balance + 0.001:
                    expected = 0.0  # the balance does not cover it: no insurance
                if answer.get("status") != OK or abs(cost - expected) > 0.001:
                    player.finding(f"insurance of {plain(cost)} where it costs {plain(expected)}", got=answer)
                hands[position].insurance = cost
                player.books.take(cost)
                player.books.hold("blackjack", cost)
            self.pending(player)
            final = player.wait("FINAL", 0)
            if final is None and player.wait("NOBJ", 0) is None:
                player.finding("no NOBJ or FINAL after the last insurance", got=None)
        while final is None:
            position = next((p for p in sorted(hands) if not getattr(hands[p], "over", False)), None)
            if position is None:
                break
            hand = hands[position]
            if leave_at is not None and moves >= leave_at:
                return hands, dealer_up
            player.command("GETACTIONS", {"betposition": position})
            told = params_of(player.expect("GETACTIONS_RES", 5, "no GETACTIONS_RES to GETACTIONS"))
            actions = [a for a in told.get("validactions") or [] if a]
            if not actions:
                hand.over = True
                continue
            action = self.choose(hand, actions)
            moves += 1
            if action == 2:
                answer = self.request(player, "HIT", {"betposition": position})
                self.card(player, hand, answer)
                if not [a for a in answer.get("validactions") or [] if a]:
                    hand.over = True
            elif action == 3:
                self.offered(player, self.request(player, "STAND", {"betposition": position}))
                hand.over = True
            elif action == 4:
                answer = self.request(player, "DOUBLE", {"betposition": position})
                if self.offered(player, answer):
                    player.books.take(hand.stake)
                    player.books.hold("blackjack", hand.stake)
                    hand.stake *= 2
                    if money(answer.get("betamount")) != hand.stake:
                        player.finding(f"a double told as {answer.get('betamount')} where the stake is now "
                                       f"{plain(hand.stake)}", got=answer)
                    self.card(player, hand, answer)
                    player.books.check(money(answer.get("realchips")), "the DOUBLE_RES", answer)
                hand.over = True
            elif action == 5:
                answer = self.request(player, "SPLIT", {"betposition": position})
                if self.offered(player, answer):
                    player.books.take(hand.stake)
                    player.books.hold("blackjack", hand.stake)
                    decks = {d.get("deckposition"): d for d in answer.get("decksdata") or []}
                    if set(decks) != {position, position + 1}:
                        player.finding(f"a split of {position} dealt {sorted(decks)}", got=answer)
                    for place, deck in decks.items():
                        hands[place] = Hand(place, hand.stake, deck.get("cardslist") or [], True)
                    if position in hands:
                        hands[position].insurance = hand.insurance
                    player.books.check(money(answer.get("realchips")), "the SPLIT_RES", answer)
                else:
                    hand.over = True
            elif action == 6:
                hand.surrendered = self.offered(player, self.request(player, "SURRENDER", {"betposition": position}))
                hand.over = True
                self.pending(player)
                final = player.wait("FINAL", 0)
                player.wait("NOBJ", 0)
            else:
                hand.over = True
        if final is None:
            player.command("GETACTIONS", {"betposition": -1})
            final = player.expect("FINAL", 5, "no FINAL after the last hand")
        self.settle(player, hands, params_of(final))
        return None

    @staticmethod
    def offered(player, answer):
        """Whether a move that the hand's actions offered went through; a refusal of it is a finding."""
        if answer.get("status") == OK:
            return True
        player.finding("a move that the hand's actions offered refused", got=answer)
        return False

    def choose(self, hand, actions):
        points = blackjack_points(hand.cards)
        weights = {2: 3 if points < 15 else 1, 3: 1 if points < 15 else 3, 4: 1, 5: 3, 6: 0.3}
        choices = [a for a in actions if a in weights]
        if not choices:
            return 3
        return self.rng.choices(choices, [weights[a] for a in choices])[0]

    def card(self, player, hand, answer):
        if not self.offered(player, answer):
            return
        card = answer.get("card")
        hand.cards.append(card)
        if str(blackjack_points(hand.cards)) != str(answer.get("cardssum")):
            player.finding(f"cards {hand.cards} told as {answer.get('cardssum')} points", got=answer)

    def settle(self, player, hands, final):
        dealer = final.get("dealerCards") or []
        dealer_natural = len(dealer) == 2 and blackjack_points(dealer) == 21
        told = {info.get("deckposition"): info for info in final.get("finalbetposinfo") or []}
        if set(told) != set(hands):
            player.finding(f"a FINAL for hands {sorted(told)} where {sorted(hands)} were played", got=final)
        paid = 0.0
        for position, hand in hands.items():
            info = told.get(position) or {}
            win = money(info.get("winamount"))
            if win is None:
                continue
            paid += win
            result = expected_result(hand, dealer)
            if info.get("result") != result:
                player.finding(f"hand {position} of {hand.cards} against the dealer's {dealer} told as result "
                               f"{info.get('result')}, where it is {result} ({RESULT_NAMES[result]})", got=final)
            kind = "surrender" if hand.surrendered else RESULT_NAMES[result]
            parts = {kind: hand.stake} if kind not in ("lose", "bust") else {}
            if dealer_natural and hand.insurance:
                parts["insurance"] = hand.insurance
            if not is_cents(win):
                player.finding(f"a win of {win!r}, not whole cents", got=final)
                continue
            complaint = self.returns.complaint(parts, win)
            if complaint:
                player.finding(f"hand {position} ({hand.cards}, stake {plain(hand.stake)}, insurance "
                               f"{plain(hand.insurance)}, dealer {dealer}) {complaint}", got=final)
        player.books.release("blackjack")
        player.books.pay(paid)
        player.books.check(money(final.get("realchips")), "the FINAL", final)
        self.probe.played(self.room)

    def bets(self):
        if self.rng.random() < 0.5:
            return {3: self.amount()}
        return {3: self.amount(), 9: self.amount()}

    def amount(self):
        return 10.0 if self.rng.random() < 0.3 else round(self.rng.uniform(10, 60), 2)

    def valid(self, player):
        player.join(self.room)
        for _ in range(self.probe.rounds // 2):
            self.play_round(player, self.bets())
            player.books.sync("after a blackjack round")

    def refused(self, player, cmd, params, what, must_answer=True):
        """A move that the table must refuse: a reply of another status (or, where the table need not answer, none)
        and the balance unchanged."""
        before = player.books.balance
        player.command(cmd, params)
        sent = player.last_sent
        chips = self.pending(player)
        reply = player.wait(lambda m: str(m.get("cmd", "")).startswith(cmd) or m.get("cmd") == "FINAL", 0)
        if reply is not None and (params_of(reply).get("status") == OK or reply.get("cmd") == "FINAL"):
            player.finding(f"{what} taken", sent, reply)
        elif reply is None and must_answer:
            player.finding(f"{what} not answered", sent, None)
        if abs(chips - before) > 0.001:
            player.finding(f"{what}: the balance went from {plain(before)} to {plain(chips)}", sent, reply)
            player.books.balance = chips

    def hostile(self, player):
        player.join(self.room)
        for cmd, params in (("HIT", {"betposition": 3}), ("STAND", {"betposition": 3}), ("DOUBLE", {"betposition": 3}),
                            ("SPLIT", {"betposition": 3}), ("SURRENDER", {"betposition": 3}),
                            ("INSURANCE", {"betposition": 3, "insured": True}), ("GETACTIONS", {"betposition": 3}),
                            ("GETACTIONS", {"betposition": -1})):
            self.refused(player, cmd, params, f"{cmd} without a deal", must_answer=False)
        for what, bets in self.bad_deals(player.books.balance):
            self.refused(player, "DEAL", {"dealbets": bets} if bets is not None else {}, what)
        self.refused(player, "DEAL", {"dealbets": "3"}, "dealbets as text")
        # Moves out of turn in a round.
        for _ in range(40):
            dealt = self.deal(player, {3: 10.0})
            if not dealt:
                return
            reply, hands = dealt
            self.pending(player)
            final = player.wait("FINAL", 0)
            if final:
                self.settle(player, hands, params_of(final))
                continue
            self.refused(player, "DEAL", {"dealbets": [{"betposition": 3, "betamount": 10.0}]}, "a second deal")
            self.refused(player, "HIT", {"betposition": 9}, "a hit on a spot without a hand")
            self.refused(player, "HIT", {"betposition": 15}, "a hit on the dealer's hand")
            self.refused(player, "HIT", {"betposition": 4}, "a hit on a split hand that is not there")
            if reply.get("insurance"):
                self.refused(player, "DOUBLE", {"betposition": 3}, "a double while insurance is asked")
                self.request(player, "INSURANCE", {"betposition": 3, "insured": False})
                self.pending(player)
                final = player.wait("FINAL", 0)
                player.drop({"NOBJ"})
                if final:
                    self.settle(player, hands, params_of(final))
                    continue
                self.refused(player, "INSURANCE", {"betposition": 3, "insured": True}, "insurance asked twice")
            else:
                self.refused(player, "INSURANCE", {"betposition": 3, "insured": True}, "insurance without an ace up")
            hand = hands[3]
            if len(set(c[1:] for c in hand.cards)) == 2:
                self.refused(player, "SPLIT", {"betposition": 3}, f"a split of {hand.cards}")
            answer = self.request(player, "HIT", {"betposition": 3})
            self.card(player, hand, answer)
            if blackjack_points(hand.cards) < 21:
                self.refused(player, "DOUBLE", {"betposition": 3}, "a double on three cards")
                self.refused(player, "SURRENDER", {"betposition": 3}, "a surrender after a hit")
                self.request(player, "STAND", {"betposition": 3})
            self.refused(player, "HIT", {"betposition": 3}, "a hit after the hand is over")
            player.command("GETACTIONS", {"betposition": -1})
            self.settle(player, hands, params_of(player.expect("FINAL", 5, "no FINAL after the last hand")))
            player.books.sync("after moves out of turn")
            break
        self.surrender_against_an_ace(player)

    def surrender_against_an_ace(self, player):
        """The table offers no surrender, and no hand moves while insurance is open. With an ace up and two hands, the
        first hand's insurance declined, a surrender of it and each of its moves, and only then the second hand's
        answer: each must be refused, and the round played as if it had not been asked."""
        for _ in range(200):
            dealt = self.deal(player, {3: 10.0, 9: 10.0})
            if not dealt:
                return
            reply, hands = dealt
            self.pending(player)
            final = player.wait("FINAL", 0)
            asked = not final and reply.get("insurance") and all(
                7 in (deck.get("nextactions") or []) for deck in reply.get("decksdata") or [])
            if asked:
                self.request(player, "INSURANCE", {"betposition": 3, "insured": False})
                self.refused(player, "SURRENDER", {"betposition": 3}, "a surrender against an ace, between the answers")
                # No hand moves before every hand has answered and the dealer has looked.
                for cmd in ("DOUBLE", "HIT", "SPLIT", "STAND"):
                    self.refused(player, cmd, {"betposition": 3}, f"a {cmd} against an ace, between the answers")
                self.request(player, "INSURANCE", {"betposition": 9, "insured": False})
                self.pending(player)
                final = player.wait("FINAL", 0)
                player.drop({"NOBJ"})
            if not final:
                for position in (3, 9):
                    self.refused(player, "SURRENDER", {"betposition": position}, "a surrender on the first two cards")
                    self.request(player, "STAND", {"betposition": position})
                player.command("GETACTIONS", {"betposition": -1})
                final = player.expect("FINAL", 5, "no FINAL after the last hand")
            self.settle(player, hands, params_of(final))
            if asked:
                player.books.sync("after a surrender refused against an ace")
                return
        player.finding("no ace up with both hands asked for insurance in 200 deals")

    def bad_deals(self, balance):
        def bet(amount, position=3):
            return [{"betposition": position, "betamount": amount}]

        return [("a stake of 0.00125", bet(0.00125)), ("a stake of 1e-9", bet(1e-9)), ("a stake of 0.015", bet(0.015)),
                ("a stake of 10.005", bet(10.005)), ("a stake of 9.99, below the minimum", bet(9.99)),
                ("a stake of 10000.01, above the maximum", bet(10000.01)), ("a negative stake", bet(-10.0)),
                ("a stake of 0", bet(0.0)), ("a stake of 1e308", bet(1e308)), ("a stake as text", bet("10")),
                ("NaN as text", bet("NaN")), ("a stake as an integer", bet(10)),
                ("a stake on the dealer's place", bet(10.0, 15)), ("a stake on a split hand's place", bet(10.0, 4)),
                ("a stake on an unknown place", bet(10.0, 5)), ("a place as text", bet(10.0, "3")),
                ("two stakes on one spot", bet(10.0) + bet(10.0)), ("no stakes", []), ("no dealbets", None),
                ("three stakes", bet(10.0) + bet(10.0, 9) + bet(10.0, 4)),
                (f"{plain(balance + 0.01)}, more than the balance", bet(round(balance + 0.01, 2)) if
                 balance + 0.01 <= 10000 else bet(5000.0) + bet(5000.01, 9))]

    def away(self, player):
        """A hand left in the middle: by leaving, by going to another room, by a broken frame. The house plays it
        out once; coming back pays nothing more."""
        player.join(self.room)
        for how in ("leave", "join", "broken frame") * 3:
            bets = {3: 20.0, 9: 20.0}
            before = player.books.balance
            left = self.play_round(player, bets, leave_at=self.rng.randint(0, 1))
            if left is None:
                player.books.sync("a round over before it could be left")
                continue
            hands, _ = left
            if how == "leave":
                player.leave()
            elif how == "join":
                player.join("CasinoWar")
            else:
                player.send_bytes(struct.pack(">I", 5) + b"{oops")
                player.idle(0.3)
                player.close()
                player.login(again=False)
            after = player.chips()
            staked = sum(h.stake + h.insurance for h in hands.values())
            won = round(after - (before - staked), 2)
            most = sum(2.5 * h.stake + 3 * h.insurance for h in hands.values())
            if won < -0.001 or won > most + 0.001 or not is_cents(won):
                player.finding(f"a hand left by {how} paid {plain(won)} on stakes of {plain(staked)}", got=None)
            player.books.balance = after
            player.books.release("blackjack")
            player.join(self.room)
            self.refused(player, "HIT", {"betposition": 3}, f"a hit after the hand was left by {how}",
                         must_answer=False)
            player.command("GETACTIONS", {"betposition": -1})
            final = player.wait("FINAL", 0.3)
            if final:
                player.finding(f"a FINAL for a hand left by {how}, after coming back", got=final)
            player.books.sync(f"after coming back to a hand left by {how}")
            self.probe.played(self.room)


class CasinoWar:
    room = "CasinoWar"
    RANKS = {r: i for i, r in enumerate("23456789TJQKA", start=2)}

    def __init__(self, probe):
        self.probe = probe
        self.returns = Returns()
        self.rng = rng_for(self.room, probe.seed)
        self.hands = set()

    def scenarios(self):
        return [(self.room, self.valid), (self.room, self.hostile)]

    def open(self, player):
        state = player.join(self.room)
        player.command("BETDETAILS_REQ")
        details = params_of(player.expect("betdetails", 5, "no betdetails"))
        if details.get("minbet") != "10" or details.get("maxbet") != "10000":
            player.finding(f"betdetails of {short(details)}", got=details)
        player.books.check(money(state.get("realchips")), "the join state", state)

    def move(self, player, md):
        player.command("MD", {"md": md})
        return params_of(player.expect("MR", 5, f"no MR to {md!r}"))

    def rank(self, card):
        return self.RANKS.get(str(card)[1:2])

    def deal(self, player, play, tie=None):
        md = f"0,0`{play}" + (f"-1`{tie}" if tie else "")
        reply = self.move(player, md)
        if str(reply.get("handid")) == "0":
            player.finding(f"a deal within the limits refused: {md!r}", got=reply)
            return None
        if reply.get("handid") in self.hands:
            player.finding(f"hand {reply.get('handid')} again", got=reply)
        self.hands.add(reply.get("handid"))
        player.books.take(play + (tie or 0))
        p, d = self.rank(reply.get("playerCards")), self.rank(reply.get("dealerCards"))
        win = money(reply.get("winamount"))
        if p is None or d is None or win is None:
            player.finding("an MR that cannot be read", got=reply)
            return None
        parts = {"play": play} if p > d else {"tie bet": tie} if p == d and tie else {}
        self.judge(player, parts, win, reply)
        tie_won = money(reply.get("tiewin")) if reply.get("tiewin") != "0.0" else 0.0
        if p == d and tie and tie_won != win:
            player.finding(f"a tie that paid {reply.get('winamount')} told as tiewin {reply.get('tiewin')}", got=reply)
        if (reply.get("gameOver") == "0") != (p == d):
            player.finding(f"gameOver {reply.get('gameOver')!r} with cards {reply.get('playerCards')} and "
                           f"{reply.get('dealerCards')}", got=reply)
        player.books.pay(win)
        if p == d:
            player.books.hold("war", play)
        player.books.check(money(reply.get("realchips")), "the MR", reply)
        self.probe.played(self.room)
        return reply

    def judge(self, player, parts, win, reply):
        if not is_cents(win):
            player.finding(f"a win of {win!r}, not whole cents", got=reply)
            return
        complaint = self.returns.complaint(parts, win)
        if complaint:
            player.finding(f"cards {reply.get('playerCards')} against {reply.get('dealerCards')} {complaint}",
                           got=reply)

    def war(self, player, play):
        reply = self.move(player, f"4,{play}")
        if str(reply.get("handid")) == "0":
            player.finding("war after a tie refused", got=reply)
            return
        player.books.take(play)
        player.books.release("war")
        p, d = self.rank(reply.get("playerCards")), self.rank(reply.get("dealerCards"))
        win = money(reply.get("winamount")) or 0.0
        self.judge(player, {"war": play} if p >= d else {}, win, reply)
        player.books.pay(win)
        player.books.check(money(reply.get("realchips")), "the MR of a war", reply)

    def fold(self, player, play):
        reply = self.move(player, f"3,{play}")
        if str(reply.get("handid")) == "0":
            player.finding("fold after a tie refused", got=reply)
            return
        player.books.release("war")
        win = money(reply.get("winamount")) or 0.0
        self.judge(player, {"fold": play}, win, reply)
        player.books.pay(win)
        player.books.check(money(reply.get("realchips")), "the MR of a fold", reply)

    def valid(self, player):
        self.open(player)
        for number in range(self.probe.rounds):
            play = self.rng.choice([10, 10, 25, 40, 100])
            tie = self.rng.choice([None, None, 10, 15])
            reply = self.deal(player, play, tie)
            if reply and reply.get("gameOver") == "0":
                (self.war if self.rng.random() < 0.6 else self.fold)(player, play)
            if number % 25 == 0:
                player.books.sync("after a hand of casino war")
        player.books.sync("after the hands of casino war")

    def must_refuse(self, player, md, what):
        before = player.books.balance
        reply = self.move(player, md) if md is not None else None
        if md is None:
            player.command("MD", {"md": 5})
            reply = params_of(player.expect("MR", 5, "no MR to md as a number"))
        if str(reply.get("handid")) != "0" or "playerCards" in reply:
            player.finding(f"{what} taken", got=reply)
        chips = player.chips()
        if abs(chips - before) > 0.001:
            player.finding(f"{what}: the balance went from {plain(before)} to {plain(chips)}", got=reply)
            player.books.balance = chips

    def hostile(self, player):
        self.open(player)
        for md, what in (("4,10", "war without a hand"), ("3,10", "fold without a hand"),
                         ("0,0`9", "a play of 9, below the minimum"), ("0,0`10001", "a play above the maximum"),
                         ("0,0`100-1`1001", "a tie bet of 1001, above its maximum"),
                         ("0,0`9500-1`600", "play and tie above the maximum together"),
                         ("0,0`10.5", "a play with cents"), ("0,0`-10", "a negative play"), ("0,0`0", "a play of 0"),
                         ("0,0`1e308", "a play of 1e308"), ("0,0`nan", "NaN"), ("0,0` 10", "a play with a blank"),
                         ("0,0`99999999999", "a play past an int"), ("0,1`10", "a play on the tie's spot"),
                         ("0,0`10-0`5", "a tie on the play's spot"), ("0,0`0-1`10", "a tie bet without a play"),
                         ("0,0`10-1`", "an empty tie"), ("0,0`", "an empty play"),
                         ("5,10", "an unknown move"), ("0", "a move without a body"), ("", "an empty move"),
                         (None, "md as a number")):
            self.must_refuse(player, md, what)
        player.command("MD", {})
        reply = params_of(player.expect("MR", 5, "no MR to a move without md"))
        if str(reply.get("handid")) != "0":
            player.finding("a move without md taken", got=reply)
        # At a tie: a deal, a war of another play, then leaving, which folds.
        for _ in range(300):
            reply = self.deal(player, 10)
            if not reply or reply.get("gameOver") != "0":
                continue
            self.must_refuse(player, "0,0`10", "a deal while a tie waits")
            self.must_refuse(player, "4,20", "a war of another play than the hand's")
            self.must_refuse(player, "3,20", "a fold of another play than the hand's")
            before = player.books.balance
            player.leave()
            state = player.join(self.room)
            after = player.chips()
            folded = round(after - before, 2)
            complaint = self.returns.complaint({"fold": 10}, folded)
            if complaint or folded <= 0:
                player.finding(f"a hand left at a tie {complaint or f'paid {plain(folded)}'}", got=state)
            player.books.release("war")
            player.books.balance = after
            self.must_refuse(player, "4,10", "a war after the hand was left")
            break
        player.books.sync("after the hostile moves at casino war")


class MiniFlush:
    room = "MiniFlush"
    TABLE = "MF-PUBLIC-1"

    def __init__(self, probe):
        self.probe = probe
        self.rng = rng_for(self.room, probe.seed)

    def scenarios(self):
        return [(self.room, self.valid), (self.room, self.hostile)]

    def sit(self, player):
        player.join(self.room)
        player.command("TL")
        tables = params_of(player.expect("TL", 5, "no TL")).get("PUBLIC") or []
        if tables != [self.TABLE]:
            player.finding(f"the public tables are {tables}")
        player.command("CON", {"tid": self.TABLE})
        player.expect("CON", 5, "no CON")
        player.command("JOIN", {"tid": self.TABLE, "pos": 4})
        seated = params_of(player.expect("JOIN_RES", 5, "no JOIN_RES"))
        if seated.get("status") != 100:
            raise Stall(f"not seated: {short(seated)}")
        return seated.get("allotedseat")

    def boot(self, player):
        told = player.expect("BI", player.house_seconds(2) + 3, "no boot")
        player.books.take(10)
        player.books.hold("flush", 10)
        player.expect("VAC", 3, "no VAC")
        return told

    def act(self, player, seat, cmd, amount, bt):
        player.command(cmd, {"bets": [{"bpos": seat, "ba": float(amount), "bt": bt}]})

    def end(self, player, staked, packed, what):
        """Waits for the hand's end and holds its balance to what a hand can return."""
        before = player.books.balance + staked
        deadline = player.now() + player.house_seconds(14) + 3
        while player.now() < deadline:
            info = player.wait("TIR", deadline - player.now())
            if info and params_of(info).get("gamestarted") is False:
                break
        else:
            raise Stall("no TIR at the end of the hand")
        player.drop({"TIR", "CT", "TOP"})
        after = player.chips()
        back = round(after - (before - staked), 2)
        # A better hand returns its stakes 1.95 times, in whole cents down; an equal one gives them back.
        allowed = (0.0,) if packed else (0.0, staked, cents_down(BETTER_HAND * staked))
        if not any(abs(back - a) < 0.001 for a in allowed):
            player.finding(f"{what}: a hand of {plain(staked)} returned {plain(back)}, where it returns "
                           f"{' or '.join(plain(a) for a in allowed)}", got=info)
        mine = [p for p in params_of(info).get("playersinfo") or [] if p.get("userid") == player.name]
        if mine and abs(money(mine[0].get("realchips")) - after) > 0.001:
            player.finding(f"a TIR that tells {mine[0].get('realchips')} where the balance is {plain(after)}",
                           got=info)
        player.books.release("flush")
        player.books.balance = after
        self.probe.played(self.room)

    def valid(self, player):
        for _ in range(max(4, self.probe.timed_rounds * 2)):
            seat = self.sit(player)
            self.boot(player)
            choice = self.rng.choice(["BL", "CL", "PK", "wait"])
            staked = 10
            if choice in ("BL", "CL"):
                amount = 10 if choice == "BL" else 20
                self.act(player, seat, choice, amount, 1 if choice == "BL" else 2)
                player.books.take(amount)
                player.books.hold("flush", amount)
                staked += amount
            elif choice == "PK":
                self.act(player, seat, "PK", 20, 2)
            self.end(player, staked, choice in ("PK", "wait"), f"a hand played with {choice}")
            player.leave()

    def hostile(self, player):
        player.join(self.room)
        for params, what in (({"tid": "MF-PUBLIC-2", "pos": 4}, "a seat at a table that is not there"),
                             ({"tid": self.TABLE, "pos": 1}, "a house player's seat"),
                             ({"tid": self.TABLE, "pos": 0}, "the dealer's seat"),
                             ({"tid": self.TABLE, "pos": 6}, "seat 6"), ({"tid": self.TABLE, "pos": -1}, "seat -1"),
                             ({"tid": self.TABLE, "pos": "4"}, "a seat as text"), ({"tid": self.TABLE}, "no seat")):
            player.command("JOIN", params)
            reply = player.wait("JOIN_RES", 2)
            if reply and params_of(reply).get("status") == 100:
                player.finding(f"{what} taken", got=reply)
                player.leave()
                player.join(self.room)
        player.books.sync("after bad seats")
        seat = self.sit(player)
        player.command("BL", {"bets": [{"bpos": seat, "ba": 10.0, "bt": 1}]})
        player.command("JOIN", {"tid": self.TABLE, "pos": 5})
        again = player.wait("JOIN_RES", 2)
        if again and params_of(again).get("status") == 100:
            player.finding("a second seat at one table", got=again)
        player.books.sync("a blind before the boot")
        self.boot(player)
        for cmd, bets, what in (("BL", [{"bpos": seat, "ba": 5.0, "bt": 1}], "a blind of 5"),
                                ("CL", [{"bpos": seat, "ba": 10.0, "bt": 2}], "a call of 10"),
                                ("BL", [{"bpos": 3, "ba": 10.0, "bt": 1}], "a blind for another seat"),
                                ("BL", [{"bpos": seat, "ba": 10, "bt": 1}], "a blind as an integer"),
                                ("BL", [{"bpos": seat, "ba": "10", "bt": 1}], "a blind as text"),
                                ("BL", [{"bpos": seat, "ba": 0.00125, "bt": 1}], "a blind of 0.00125"),
                                ("BL", [], "a blind without entries"), ("CL", "x", "bets as text")):
            before = player.books.balance
            player.command(cmd, {"bets": bets})
            chips = player.chips()
            if abs(chips - before) > 0.001:
                player.finding(f"{what}: the balance went from {plain(before)} to {plain(chips)}")
                player.books.balance = chips
        self.act(player, seat, "BL", 10, 1)
        player.books.take(10)
        player.books.hold("flush", 10)
        before = player.books.balance
        self.act(player, seat, "CL", 20, 2)
        if abs(player.chips() - before) > 0.001:
            player.finding("a call after the blind, out of turn, taken")
        # Leaving with the hand in play: it is played out once.
        player.leave()
        after = player.chips()
        back = round(after - before, 2)
        if not any(abs(back - a) < 0.001 for a in (0.0, 20.0, cents_down(BETTER_HAND * 20))):
            player.finding(f"a hand of 20 left in play returned {plain(back)}")
        player.books.release("flush")
        player.books.balance = after
        player.join(self.room)
        player.command("BL", {"bets": [{"bpos": seat, "ba": 10.0, "bt": 1}]})
        player.idle(player.house_seconds(3))
        player.books.sync("after coming back to a hand left in play")


def rooms(probe):
    return {room.room: room for room in (Blackjack(probe), CasinoWar(probe), MiniFlush(probe))}
