left Mayor = MC
right Mango = Site5StaffA

[Site5StaffALv1]
Mango: Ta-daa! Mango, late of the circus! Late of everywhere, ask anyone! | 짜잔! 서커스에서 굴러온 망고요! 진짜로 굴러서 왔죠!
Mayor: Have you any references? | 추천서는 있나요?
Mango: Right here, behind your ear! And an egg! You should wash more! | 촌장님 귀 뒤에 있네요! 달걀도! 좀 씻고 다니세요!
Mayor: It says, "Please take him." | "제발 데려가 주세요"라고 적혀 있네요.
Mango: Give me your two lower floors and I'll have them laughing all the way to the till! | 아래 두 층만 맡겨 봐요. 손님들이 웃다가 계산까지 할 테니!
Mayor: Done. Shake on it. ...This is a banana. | 좋아요. 악수해요. ...이건 바나나잖아요.
Mango: And it's legally binding! Ba-dum tish! | 이제 저한테 반하나요? 두둥, 챙!

[Site5StaffALv4]
Mango: I told a customer his coat was on fire. Biggest laugh of the week! | 손님한테 외투에 불붙었다고 했더니 이번 주 최고로 터졌어요!
Mayor: That isn't much of a joke. | 별로 웃긴 농담은 아닌데요.
Mango: Wasn't one! I had to chase him with a bucket! Second biggest laugh! | 농담 아니었거든요! 양동이 들고 쫓아가니 또 터지데요!
Mango: It's the face. I say "good morning", they roar. I say "I'm lonely", they need a chair. | 얼굴 탓이죠. 안녕 해도 깔깔, 외롭다 해도 데굴데굴.
? Are you lonely? | 외로워요?
? I'm not laughing. | 전 안 웃었어요.
Mango: I... whoops, are those my trousers falling down? Saved by the trousers! Good night! | 그게... 어이쿠, 바지가 내려가네! 바지가 살렸다! 그럼 이만!

[Site5StaffALv7]
Mayor: Mango? I didn't know that you had a telescope. | 망고 씨? 망원경이 있는 줄 몰랐어요.
Mango: It squirts! It leaves a ring round your eye! It... no. It's just a telescope. | 물 나오는 거예요! 눈가에 까만 테도 남고... 아뇨. 그냥 망원경이에요.
Mango: The big top had a hole in it. Every night, up on the wire, I saw the same bit of sky. | 천막에 구멍이 있었어요. 줄 탈 때마다 같은 하늘이 보였죠.
Mango: There's a smudge that comes back. I did the sums. It's a comet, due on the ninth. | 돌아오는 얼룩이 있어서 계산해 보니 혜성이에요. 9일에 와요.
Mayor: Have you told the observatory? | 천문대엔 알렸어요?
Mango: They booked me for their party. | 송년회 사회를 봐 달래요.
? What time on the ninth? | 9일 몇 시에 와요?
? Show me the sums. | 계산한 거 보여 줘요.
Mango: Ten past two, in the morning. You're waiting for the punchline. You're... not? | 새벽 두 시 십 분. 웃긴 대목 기다리는 거죠? ...아니에요?

[Site5StaffALv10]
Mango: You came. At two in the morning. With a flask of cocoa. | 진짜 왔네. 새벽 두 시에. 코코아 보온병까지 들고.
Mayor: You said there'd be a comet. | 혜성이 온다면서요.
Mango: It's twelve minutes past. There's nothing there. Ha! Got you! Great gag, eh? | 십이 분이네. 아무것도 없고. 하하! 속았죠! 끝내주는 장난이죠?
? It wasn't a gag. Let's wait. | 장난 아니었잖아요. 기다려요.
? Perhaps the comet's running late. | 혜성이 좀 늦나 보죠.
Mango: I'm giving you an out, Mayor. Laugh and go to bed. I can do the rubber chicken. | 빠져나갈 구멍 드리는 거예요. 웃고 가서 자요. 고무 닭 꺼내 드릴까요?
Mayor: Leave it in your pocket. Your sums were right. Have some cocoa. | 넣어 두세요. 계산은 맞았어요. 코코아나 마셔요.
Mango: ...Twenty past. Half past. You're going blue. | ...이십 분. 삼십 분. 촌장님 입술이 파래요.
Mayor: Mango, is this the watch from your act? The one that runs fast? | 망고 씨, 이거 공연용 시계 아니에요? 빨리 가는 거.
Mango: By twenty minutes. Oh. Then it's just about... Look. Over the hill. Look. | 이십 분 빠르죠. 어. 그럼 지금이... 봐요. 언덕 위. 봐요.
Mayor & Mango: Ohhh. | 우와아.
Mayor: The finder gets to name it, you know. | 발견한 사람이 이름을 붙인대요.
Mango: It's long and yellow and curved, and I am not going to say it. I'll call it Maple. | 길고 노랗고 휘었지만 그 말은 참을래요. 메이플이라고 할래요.
Mango: No joke. | 농담 아니고요.
