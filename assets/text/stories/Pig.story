left Mayor = MC
right Truffle = Pig

[PigLv1]
Truffle: And lift! And chew! And swallow! Feel the burn! That's the mustard! | 들고! 씹고! 삼키고! 화끈하지! 그게 겨자다!
Mayor: Are you exercising or having lunch? | 운동 중이세요, 식사 중이세요?
Truffle: Never saw the difference, champ! Truffle. Professional eater. | 그게 그거지, 챔피언! 꿀떡이다. 프로 먹보 선수지.
Truffle: I'm in training for the Golden Fork. Record's fifty skewers. | 황금 포크 대회를 준비 중이다. 기록은 꼬치 쉰 개.
Mayor: And what's your best? | 본인 최고 기록은요?
Truffle: One and a half! | 한 개 반!
Truffle: Lots of room to grow! Now drop and give me brunch! | 성장 가능성이 크다는 뜻이지! 자, 브런치 스무 회 실시!

[PigLv4]
Truffle: Got the stopwatch, champ? Time me. Go! | 초시계 들었나, 챔피언? 재 줘. 시작!
Truffle: Mm. Oh, that's smoky. Is that plum in the glaze? Oh, that's clever. | 음. 오, 불 향 봐라. 양념에 매실인가? 이야, 기막히네.
Mayor: Four minutes. One bite. | 사 분에 한 입이요.
Truffle: Argh! I tasted it again! It's a weakness in my game! | 으악! 또 맛을 봐 버렸어! 이게 내 고질병이야!
? Try not to think about it. | 아무 생각 말고 드셔 보세요.
? Try something you don't like. | 싫어하는 걸로 연습해 봐요.
Truffle: Tried it! Plain boiled cabbage, mind a blank. Know what I found? | 해 봤지! 머리 비우고 맹물에 삶은 양배추. 어땠는지 아나?
Mayor: That it's rather sweet near the stalk? | 줄기 쪽이 은근히 달았다든가요?
Truffle: It's LOVELY near the stalk! | 줄기 쪽이 끝내주게 달더라고!
Truffle: Hit the showers, champ. I'm going to go and thank the cook. | 오늘 훈련 끝. 난 주방장한테 인사하고 오겠다.

[PigLv7]
Truffle: Big match tomorrow. Dad won it. Gran won it twice. | 내일이 결전이다. 아버지는 한 번, 할머니는 두 번 우승하셨지.
Truffle: So I did it, champ. Peg on the snout. Forty-eight in practice. | 그래서 해냈다, 챔피언. 코를 집게로 막고 연습에서 마흔여덟 개.
Mayor: That's wonderful! Why the long face? | 굉장해요! 근데 왜 그렇게 시무룩해요?
Truffle: The cook asked how I liked the new sauce. She'd been up all night with it. | 주방장이 새 양념 어땠냐고 묻더라. 밤새 만든 거라고.
Truffle: I didn't know there was a new sauce. | 난 양념이 바뀐 줄도 몰랐어.
? Is the cup worth that? | 우승컵이 그만한 가치가 있나요?
? What would you tell me, coach? | 코치라면 저한테 뭐라고 하겠어요?
Truffle: I always say, play your own game. But I only say it because it sounds good. | 난 늘 자기 경기를 하라고 하지. 멋있어서 하는 말이지만.
Mayor: It does sound good. | 정말 멋있는 말인데요.
Truffle: Hold on to this peg for me, champ. | 이 집게 좀 맡아 줘, 챔피언.
Truffle: If I ask for it back, make me do laps. Of the salad bar. | 돌려 달라고 하면 벌로 뛰게 해. 샐러드 바 열 바퀴.

[PigLv10]
Truffle: Results are in! Dead last! One skewer in sixty minutes! | 결과 나왔다! 압도적 꼴찌! 육십 분에 꼬치 한 개!
Mayor: You look very pleased about it. | 그런데 아주 기분 좋아 보이네요.
Truffle: It was a magnificent skewer. I talked the crowd through it, onion by onion. | 굉장한 꼬치였거든. 관중한테 파 한 토막까지 중계해 줬지.
Truffle: Then the champion slowed down to listen. Then he said, "Hey, there's plum in this." | 그러자 우승 후보가 속도를 늦추더니 "어, 매실이네" 하더라.
Mayor: What was the winning score? | 우승 기록은 몇 개였어요?
Truffle: Three! Worst year in history! Everybody stayed for pudding! | 세 개! 역대 최저! 다들 남아서 후식까지 먹었다!
? And what's that behind your back? | 등 뒤에 그건 뭐예요?
? That looks like a trophy to me. | 그거 트로피 같은데요.
Truffle: The cooks had a whip-round. It's a gravy boat. Says "Best Eater" on it. | 주방장들이 돈을 모았대. 양념 종지야. "최고의 먹보"라고 쓰여 있어.
Mayor: Your gran would be proud. | 할머니도 자랑스러워하실 거예요.
Truffle: Couldn't have done it without my corner. Grab a fork, champ. Victory lap! | 네가 있어서 해냈다. 포크 들어, 챔피언. 우승 기념 한 바퀴다!
Mayor & Truffle: And lift! And chew! And... mmm. | 들고! 씹고! 그리고... 으음.
