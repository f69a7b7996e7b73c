left Mayor = MC
right Barley = Bear

[BearLv1]
Barley: Mm. Hello. | 음. 안녕.
Mayor: Hello! Are you looking for anything special? | 안녕하세요! 찾으시는 게 있나요?
Barley: ...Snow. Do you sell it? | ...눈. 여기서 팔아?
Mayor: I'm afraid it only comes in winter. | 눈은 겨울에만 와서요.
Barley: So they tell me. Always asleep. Never seen it. | 다들 그러더라. 난 그때 자서. 본 적 없어.

[BearLv4]
Barley: Been asking around. About snow. | 물어보고 다녔어. 눈에 대해서.
Barley: Sheep says, like wool. Pig says, like sugar. Penguin just cried. | 양은 털 같대. 돼지는 설탕 같대. 펭귄은 그냥 울었어.
Barley: What do you say? | 촌장은 어때?
? It's rain in its slippers. | 덧신 신고 내리는 비 같아요.
? It makes the whole world quiet. | 온 세상이 조용해져요.
Barley: ...Mm. | ...으음.
Mayor: Barley? Are you awake? | 보리 씨? 깨어 있어요?
Barley: Thinking. That's a good one. | 생각 중. 그거 좋다.
Barley: I'll take it to bed with me. | 겨울잠 잘 때 가져갈래.

[BearLv7]
Barley: Had a plan. Stay up. Nine alarm clocks. | 계획이 있었어. 안 자기. 자명종 아홉 개.
Mayor: How far did you get? | 얼마나 버텼어요?
Barley: Sky went grey. Air smelled like a cold spoon. Very close. | 하늘이 흐려졌어. 차가운 숟가락 냄새가 났어. 거의 다 왔었어.
Barley: Then I blinked. | 그러다 눈을 깜빡했어.
Mayor: And when you opened your eyes? | 다시 떠 보니까요?
Barley: Daffodils. | 개나리.
Mayor: Oh, Barley. Leave next winter to me. | 저런. 다음 겨울은 저한테 맡기세요.
Barley: No shouting. Cousin tried that. He's fine now. | 소리는 지르지 마. 사촌이 해 봤어. 지금은 다 나았어.

[BearLv10]
Mayor: Sleep well? Come round behind the ice cream freezer. | 잘 잤어요? 아이스크림 냉동고 뒤로 와 보세요.
Barley: Missed it again. It's all right. Used to it. | 또 놓쳤어. 괜찮아. 익숙해.
Mayor: Hold out your paws. I've been keeping this since January. | 손 내밀어 봐요. 일월부터 보관해 둔 거예요.
Barley: ...Small. White. Has ears. | ...작다. 하얗다. 귀가 있다.
Mayor: It's a snow bear. I made it from what fell on your roof. | 눈곰이에요. 보리 씨네 지붕에 내린 눈으로 만들었어요.
Barley: It came to my house? | 눈이 우리 집에 왔었어?
Mayor: It comes every year. It lies on top of you all winter, like a quilt. | 해마다 와요. 겨우내 이불처럼 보리 씨를 덮어 줘요.
Barley: Thought I was missing it. And it was tucking me in. | 놓친 줄 알았는데. 날 재워 주고 있었구나.
? Shall we put him back in the freezer? | 다시 냉동고에 넣어 줄까요?
? Careful, he's starting to drip. | 조심해요, 녹기 시작했어요.
Barley: Mm. Back to bed, little one. You sleep summers. I'll do winters. | 응. 들어가 자, 꼬마야. 넌 여름잠. 난 겨울잠.
Barley: Mayor. Come here. This is a hug. It may take a while. | 촌장. 이리 와. 안아 줄게. 좀 오래 걸려.
Mayor & Barley: Mmmm. | 으으음.
