left Mayor = MC
right Hazel = Squirrel

[SquirrelLv1]
Hazel: Excuse me, have you seen an acorn? Brown, little hat, about so... ooh, stores! | 저기요, 도토리 못 봤어요? 갈색에 모자 쓰고... 와, 가게다!
Mayor: Where did you leave it? | 어디에 뒀는데요?
Hazel: Right under a cloud shaped like a teapot. You can't miss it. | 주전자 모양 구름 바로 밑에요. 찾기 엄청 쉬워요.
Mayor: I think you may be visiting us quite often. | 앞으로 자주 뵙게 될 것 같네요.

[SquirrelLv4]
Hazel: I've made a map, so that I'd remember where I've already... is that a new sash? | 어디를 팠는지 안 까먹게 지도를... 어, 어깨띠 새로 샀어요?
Mayor: The same one. May I see the map? | 늘 하던 거예요. 지도 좀 볼까요?
Hazel: Of course! I buried it somewhere safe. | 그럼요! 안전한 데 잘 묻어 놨어요.
? Oh, Hazel. | 아이고, 개암 씨.
? Under which cloud? | 이번엔 어느 구름 밑에요?
Hazel: But I did dig up six spoons, a key and somebody's... what were we looking for? | 그래도 숟가락 여섯 개랑 열쇠랑... 우리 뭐 찾고 있었죠?
Hazel: The acorn! Yes! It isn't just any acorn, you know. I'll tell you why, if I remember. | 맞다, 도토리! 보통 도토리가 아니에요. 생각나면 말해 줄게요.

[SquirrelLv7]
Hazel: I remembered why. Grandpa gave it to me, the last autumn we went gathering. | 생각났어요. 할아버지랑 보낸 마지막 가을에 받은 거예요.
Hazel: He said, put it somewhere good and it'll keep. I was only small. | 좋은 데 묻어 두면 오래간다고 하셨어요. 제가 아주 어릴 때요.
Hazel: Everything falls out of my head. I don't want him to fall out too. | 전 뭐든 까먹잖아요. 할아버지까지 까먹기는 싫어요.
Mayor: You told all of that without losing your place once. | 방금 그 얘기는 한 번도 안 끊기고 다 했어요.
Hazel: I did, didn't I? He must be wedged in quite... ooh, a butterfly! | 그러게요? 할아버지는 꽉 박혀 계신가... 와, 나비다!

[SquirrelLv10]
Hazel: It was here! Ten steps from the pond, by the flat stone. I'm sure, for once! | 여기예요! 연못에서 열 걸음, 납작한 돌 옆! 이번엔 확실해요!
Hazel: Only I can't dig, because somebody's put a great big oak in the way. | 근데 팔 수가 없어요. 누가 커다란 참나무를 갖다 놨어요.
Mayor: Hazel, how many years ago did you bury it? | 개암 씨, 그거 몇 년 전에 묻었다고 했죠?
Hazel: Oh, years and years and... oh. Oh! | 아주아주 오래전에... 어. 어어!
Mayor: He did say it would keep. | 오래간다고 하셨잖아요.
Hazel: There are hundreds of them up there. All in Grandpa's little hat. | 저 위에 수백 개나 있어요. 다 할아버지 모자를 쓰고요.
Hazel: This one's yours. Put it somewhere good, and then forget all about it. It works! | 이건 촌장님 거. 좋은 데 묻고 까맣게 잊어요. 효과 있어요!
