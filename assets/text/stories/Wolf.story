left Mayor = MC
right Ash = Wolf

[WolfLv1]
Ash: Keep your distance. I walk alone. The night is my only friend. | 가까이 오지 마라. 난 혼자 걷는다. 친구는 밤뿐이지.
Mayor: Well, we're very glad you came. | 그래도 와 주셔서 정말 기뻐요.
Ash: Gladness. I knew it once. | 기쁨이라. 오래전에 잊은 말이군.
Mayor: Your tail is wagging. | 꼬리가 흔들리는데요.
Ash: That is the wind. The cold wind of fate. | 바람이다. 운명의 찬바람.

[WolfLv4]
Mayor: Ash, did you hear that noise last night? Like a gate falling downstairs. | 그믐 씨, 어젯밤 그 소리 들었어요? 대문이 구르는 듯한 소리요.
Ash: ...The darkness has many voices. | ...어둠에는 여러 목소리가 있지.
Mayor: It came from the hill, just as the moon rose. | 달 뜰 때 언덕에서 났어요.
Ash: Some might have found it haunting. | 누군가에겐 애절하게 들렸을 텐데.
Mayor: Three people sent for a plumber. | 세 집에서 배관공을 불렀어요.
Ash: It was me. | 나였다.
? It had a lot of feeling. | 감정은 아주 풍부했어요.
? It certainly carried. | 성량은 정말 대단했어요.
Ash: Spare me your pity. A wolf who howls flat. That is my curse. | 동정은 됐다. 음치 늑대. 그것이 내게 걸린 저주다.
Ash: ...Did you really think so, though? | ...근데 방금 그 말 진짜냐?
Mayor: There's that wind again. | 운명의 바람이 또 부네요.

[WolfLv7]
Ash: You wonder why I left the pack. It is a tale of shadow and betrayal. | 내가 왜 무리를 떠났는지 궁금하겠지. 그림자와 배신의 이야기다.
Ash: They asked if I would like to hold the coats. | 합창 때 나더러 외투나 맡아 달라더군.
Mayor: That would sting. Let me hear one note. Gently. | 속상했겠어요. 한 음만 들려줘요. 살살요.
Ash: Arrooo-ergh. | 아우우우-끄억.
Mayor: Why do you go so high? | 왜 그렇게 높게 불러요?
Ash: That is where the moon is. | 달이 높이 있으니까.
Mayor: Try aiming at the one in the pond. | 연못에 비친 달에 대고 불러 봐요.
Ash: Hrooooooo. ...What was that? The bench shook. | 우우우우웅. ...뭐지? 벤치가 울렸다.
Mayor: You were never flat, Ash. You're a bass. | 음치가 아니었어요. 베이스였던 거예요.
Ash: A voice from the abyss. Oh, that is so cool. I mean, so be it. | 심연의 목소리라니. 우와, 멋있어. 아니, 받아들이지.

[WolfLv10]
Ash: The moon is full. I sent the pack a card. It had a raven on it. | 보름이다. 무리에 엽서를 보냈다. 까마귀 그림으로.
Ash: They will not answer. It is nothing to me. What time is it? | 답은 없겠지. 상관없다. 지금 몇 시냐?
Mayor: A minute later than when you last asked. Go on, begin. | 아까 물어본 뒤로 일 분 지났어요. 시작해 봐요.
Ash: Stay close. Not for my sake. It's dark, and you might trip. | 옆에 있어라. 날 위해서가 아니다. 어두워서 네가 넘어질까 봐.
Ash: Hroooooooooo... | 우우우우우우웅...
Mayor: Listen! Over the moor. Five, six, seven voices! | 들어 봐요! 들판 너머에서 다섯, 여섯, 일곱 목소리예요!
Ash: They fit on top of mine. There was a hole in the song, and it was my shape. | 내 소리 위에 꼭 맞는다. 노래에 내 모양의 빈자리가 있었어.
? Will you go back to them? | 이제 무리로 돌아갈 건가요?
? So much for the lone wolf. | 외톨이 늑대는 끝이네요.
Ash: Thursdays, for practice. The rest of the week I walk alone. Here. With you. | 연습은 목요일만. 다른 날은 혼자 걷는다. 여기서. 너랑.
Mayor: The wind of fate is bruising my leg. | 운명의 바람에 제 다리가 멍들겠어요.
Ash: That is my tail. I am extremely happy. Tell no one. | 꼬리다. 지금 엄청 행복하다. 아무한테도 말하지 마라.
