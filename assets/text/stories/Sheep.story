left Mayor = MC
right Nimbus = Sheep

[SheepLv1]
Nimbus: Ohh, what a pretty dream. It even has a mayor in it. | 와아, 예쁜 꿈이다아. 촌장님도 나오네에.
Mayor: You're awake, I'm afraid. | 아쉽지만 지금 깨어 계세요.
Nimbus: Stiiill? That's three hundred nights now. | 아직도요오? 벌써 삼백 밤째인데에.
Nimbus: I'm Nimbus. Apprentice wizard. Sleeping spells, mostly. | 몽실이에요오. 수습 마법사고, 전공은 잠 마법이에요.
Mayor: Can't you cast one on yourself? | 자기한테 걸면 안 돼요?
Nimbus: They bounce off the wool. Do step over that postman. | 털에 맞고 튕겨요오. 거기 우체부 아저씨 밟지 마세요.

[SheepLv4]
Mayor: Have you tried counting sheep? | 양을 세어 본 적은 있어요?
Nimbus: One. | 한 마리.
Nimbus: That's as far as it goooes. | 그러고 나면 끝이에요오.
? Count your relations, then. | 그럼 친척들을 세어 봐요.
? Count some other sheep. | 다른 양들도 세어야죠.
Nimbus: I did, but Aunt Fleece stops at the fence to ask if I'm eating properly. | 해 봤는데, 이모가 울타리 앞에서 밥은 먹고 다니냐고 물어요오.
Mayor: There's moon dust in the magic shop. | 마법 가게에 달빛 가루가 있던데요.
Nimbus: I bought it aaall. Now I'm awake and I glow. | 다 샀어요오. 이젠 잠도 안 오고 빛도 나요.

[SheepLv7]
Nimbus: Shh. I'm just about to go to work. | 쉬잇. 저 이제 일하러 가요오.
Mayor: At midnight? Why is there a fence in the plaza? | 한밤중에요? 광장에 웬 울타리예요?
Nimbus: Somebody's counting. Hup. There, that's the duck dropped off. | 누가 양을 세고 있거든요. 폴짝. 자, 오리 아저씨 잠들었다아.
Mayor: You're the sheep that everybody counts? | 다들 세는 그 양이 몽실 씨였어요?
Nimbus: I run round the back and jump again. Hup. They think there are lots of me. | 뒤로 돌아가서 또 넘어요. 폴짝. 다들 여러 마리인 줄 알죠오.
Nimbus: You got to six hundred on Monday. Was it the budget? | 촌장님은 월요일에 육백까지 세시던데요. 예산 때문이에요오?
? I'm so sorry. Your poor legs! | 미안해요. 다리 아팠겠어요!
? So that's why you can't sleep. | 그래서 잠을 못 잔 거군요.
Nimbus: I don't miiind. If I nodded off, someone might be lying there all alone. | 괜찮아요오. 제가 자면 누군가 혼자 뜬눈으로 있을 테니까요.
Mayor: And who jumps for you? | 그럼 몽실 씨를 위해선 누가 넘어 줘요?
Nimbus: What a funny question. Hup. | 이상한 질문이네요오. 폴짝.

[SheepLv10]
Mayor: Lie down on that hay, Nimbus. You have the night off. | 거기 건초에 누워요. 오늘 밤은 휴가예요.
Nimbus: But the feeence... | 그렇지만 울타리는요오...
Mayor: It's covered. I asked who in town owed you a night's sleep, and look. | 걱정 마요. 몽실 씨한테 잠 빚진 분을 모았더니, 보세요.
Nimbus: The queue goes all the way round the pond. Why are they wearing cotton wool? | 줄이 연못을 한 바퀴 돌았네에. 왜 다들 솜을 붙였어요?
Mayor: Just count. Here comes the first. | 세기만 해요. 첫 번째 갑니다.
Nimbus: One rabbit. She's so pleased to be one. Two, a wolf, pretending he isn't... | 토끼 하나. 하나라고 엄청 좋아하네. 둘, 아닌 척하는 늑대...
Nimbus: Three, a beaver. He's stopped to mend it. Four... Will you jump too? | 셋, 비버. 넘다 말고 고치네에. 넷... 촌장님도 넘어요?
? Six hundred times, if need be. | 육백 번이라도 넘을게요.
? I've been stretching all day. | 하루 종일 몸 풀어 뒀어요.
Nimbus: So this is what it's like... somebody being there... fiiive... | 이런 기분이구나아... 누가 있어 준다는 거... 다서엇...
Mayor: Good night, Nimbus. | 잘 자요, 몽실 씨.
Nimbus: Zzz... baa... zzz... | 쿠울... 매애... 쿠울...
