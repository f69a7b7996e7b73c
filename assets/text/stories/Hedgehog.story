left Mayor = MC
right Thimble = Hedgehog

[HedgehogLv1]
Thimble: Sorry! Sorry. Is it all right if I come in? | 죄송해요! 죄송해요. 저, 들어가도 될까요?
Mayor: Of course. It's a town. | 그럼요. 마을인걸요.
Thimble: Only I've popped two balloons already. And this is somebody's hat. | 벌써 풍선을 두 개나 터뜨렸거든요. 가시에 꽂힌 건 누구 모자고요.
Mayor: No harm done. Shake paws? | 괜찮아요. 악수할까요?
Thimble: Oh! Best not. I'll wave from here. Sorry. Was that too much waving? | 앗! 안 돼요. 여기서 손만 흔들게요. 너무 흔들었나요?
Mayor: It was just the right amount. | 딱 알맞았어요.
Thimble: I'm Thimble. I never dare buy anything until the second store. | 밤송이예요. 두 번째 가게쯤 가야 겨우 살 용기가 나요.
Thimble: Thank you for having me. Sorry for thanking you so suddenly. | 받아 주셔서 고마워요. 갑자기 고마워해서 죄송해요.

[HedgehogLv4]
Thimble: Sorry, may I ask something? Those two at the gate, squashing each other. | 죄송한데 여쭤봐도 돼요? 정문에서 서로 꽉 누르는 두 분이요.
Mayor: They're hugging. | 포옹하는 거예요.
Thimble: I know. I've read about it. I only wondered what it's like. | 알아요. 책에서 봤어요. 어떤 느낌인지 궁금해서요.
? Like a warm bath, but dry. | 물 없는 따뜻한 목욕 같아요.
? Like getting home. | 집에 막 도착한 느낌이에요.
Thimble: Oh. I was rather hoping you'd say overrated. | 아. 별거 아니라고 해 주시길 바랐는데요.
Mayor: Doesn't your family hug? | 가족끼리는 안 안아요?
Thimble: We nod. On birthdays we nod twice. | 고개를 끄덕여요. 생일엔 두 번 끄덕이고요.
Thimble: I did hug a cactus once. We had a lot in common. | 선인장은 안아 봤어요. 통하는 게 많았어요.
Mayor: How did it go? | 어땠어요?
Thimble: It took the doctor all afternoon to work out whose were whose. | 누구 가시인지 가려내느라 의사 선생님이 한나절 걸렸어요.
Mayor: We'll think of something, Thimble. | 같이 방법을 찾아봐요, 밤송이 씨.
Thimble: Oh, please don't go to any trouble. ...When, roughly? | 아, 괜히 애쓰지 마세요. ...대충 언제쯤요?

[HedgehogLv7]
Thimble: I've put a marshmallow on every spine. Five thousand. Sorry if you wanted one. | 가시마다 마시멜로를 꽂았어요. 오천 개요. 품절시켜 죄송해요.
Mayor: You look like a very anxious cloud. | 몹시 긴장한 구름 같아요.
Thimble: I think I'm safe now. If you wanted to. You don't have to. | 이제 안전할 거예요. 혹시 원하시면요. 안 하셔도 되고요.
Mayor: I'd love to. Wait, what's that rumbling? | 좋아요. 잠깐, 이 우르르 소리는 뭐죠?
Thimble: It's the raccoon dog. He's bringing friends. Oh no. Oh, sorry, oh, that tickles! | 너구리 씨예요. 친구들까지 몰고 와요. 어떡해요, 죄송해요, 앗, 간지러워요!
Mayor: Eleven seconds. They didn't leave one. | 십일 초 만에. 하나도 안 남겼네요.
Thimble: The spines only stand up because I'm frightened. And I'm always frightened. | 가시는 겁이 나면 서는 건데요. 전 늘 겁이 나요.
Thimble: Still, I've never had so many people near me. It was nearly nice. | 그래도 누가 그렇게 가까이 온 건 처음이에요. 조금 좋았어요.

[HedgehogLv10]
Thimble: It's a lovely evening. I've saved you a bit of bench. | 저녁 공기가 좋네요. 벤치 옆자리 맡아 뒀어요.
Mayor: Thank you. No new inventions today? | 고마워요. 오늘은 새 작전 없어요?
Thimble: No. I've decided that sitting near you is plenty. | 네. 촌장님 근처에 앉는 걸로 충분하다 싶어서요.
Thimble: I knitted a bit, I bought a bun, I bumped into a duck and said good evening. | 뜨개질하고, 빵 사고, 오리랑 부딪혀서 안녕하세요 했어요.
Mayor: You haven't said sorry once. | 죄송하다는 말을 한 번도 안 했네요.
Thimble: Haven't I? I suppose I forget to be frightened here. | 그랬나요? 여기선 겁내는 걸 자꾸 까먹나 봐요.
Mayor: Don't jump, but your spines are lying quite flat. | 놀라지 말고 들어요. 가시가 전부 누워 있어요.
Thimble: They do that? | 이게 눕기도 해요?
? May I? | 안아 봐도 될까요?
? Quick, before they notice! | 가시가 눈치채기 전에 얼른요!
Mayor & Thimble: ...There. | ...꼬옥.
Thimble: Oh. The books don't do it justice at all. | 아. 책에 쓰인 건 아무것도 아니었네요.
Thimble: I'm going to stay like this a bit longer. And I'm not sorry. | 조금만 더 이러고 있을래요. 하나도 안 죄송해요.
