left Mayor = MC
right Blaze = Site3StaffA

[Site3StaffALv1]
Blaze: RRRAH! I'm Blaze! I will serve your customers until NONE are left standing! | 어흥! 호야다! 손님을 한 명도 남김없이 모셔 버리겠다!
Mayor: Sitting is fine. The two lower floors could use that energy. Can you smile? | 살살요. 그 기운은 아래 두 층에 써 주세요. 웃을 수 있죠?
Blaze: Behold! | 봐라!
Mayor: What a lot of teeth. A pigeon has fainted. | 이빨이 참 많네요. 비둘기가 기절했어요.
Blaze: Overcome by the service! Where do I start? | 친절에 감동한 모양이군! 어디부터 시작하면 되나!

[Site3StaffALv4]
Blaze: Record sales! I say "Can I help you?" and they hand over their whole purse! | 매출 신기록! "도와줄까?" 했더니 다들 지갑을 통째로 준다!
Mayor: We'll be giving some of those back. | 그중 몇 개는 돌려드려야겠어요.
Blaze: But there's one foe I can't beat. Tiny lamb. Comes on Fridays. Hides in the umbrellas. | 한데 못 이기는 상대가 있다. 금요일마다 우산 뒤에 숨는 아기 양.
Blaze: I gave her a balloon with all my might! She cried for an hour! | 온 힘을 다해 풍선을 줬는데! 한 시간을 울더군!
? Try using less of your might. | 힘을 조금만 빼 봐요.
? Try being smaller. | 몸을 좀 낮춰 봐요.
Blaze: Gentleness! Of course! I'll train at it day and night, under a WATERFALL! | 부드러움! 그거다! 폭포 아래서 밤낮으로 단련하겠다!

[Site3StaffALv7]
Blaze: Forty days of training. I can now carry a soap bubble up a mountain. | 사십 일 수련 끝에 비눗방울을 들고 산을 오르게 됐다.
Mayor: And on Friday? | 금요일엔 어땠어요?
Blaze: I crept up, soft as snow, and whispered, "I have been waiting for you." | 눈처럼 살금살금 다가가 속삭였지. "널 기다리고 있었다."
Mayor: Ah. That may have been worse. | 아. 그게 더 무서웠겠어요.
Blaze: I only want to be like the sweetshop lady when I was a cub. She wasn't scared of me. | 어릴 적 사탕 가게 할머니처럼 되고 싶을 뿐이다. 날 안 피하셨지.
Mayor: Is there anything that scares you, Blaze? | 호야 씨는 무서운 거 없어요?
Blaze: NOTHING! ...Moths. They've got no plan. They just flap. | 없다! ...나방. 놈들은 계획이 없어. 그냥 퍼덕거려.

[Site3StaffALv10]
Blaze: Mayor. I have been disgraced. A moth got into the store. | 촌장. 망신을 당했다. 가게에 나방이 들어왔다.
Mayor: I heard. I thought it was the kettle. | 들었어요. 주전자 끓는 소린 줄 알았어요.
Blaze: I dived in among the umbrellas. And it was Friday. She was already in there. | 우산 뒤로 몸을 던졌지. 하필 금요일이라 그 애가 있더군.
? What did she do? | 아기 양이 어쩌던가요?
? Oh no. Did she cry? | 저런. 또 울었어요?
Blaze: She saw me shaking. Then she marched out and showed the moth the window. | 떠는 날 보더니, 척척 나가서 나방을 창밖에 내보내 줬다.
Blaze: She patted my nose. She said, "It's all right, kitty." And she SMILED! | 내 코를 토닥이며 "괜찮아, 야옹아" 하고는 웃었다!
Mayor: So you won, by losing to a moth. | 나방한테 져서 이긴 거네요.
Blaze: She's coming every week, to protect me. The way of service is deep! | 매주 날 지켜 주러 온단다. 접객의 길은 심오하구나!
Blaze: You never once flinched either, Mayor. I noticed. Rrrah. That was a small one. For you. | 촌장도 날 피한 적 없지. 다 안다. 어흥. 이건 작은 거. 선물이다.
