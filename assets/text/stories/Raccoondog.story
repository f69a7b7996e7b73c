left Mayor = MC
right Dumpling = Raccoondog

[RaccoondogLv1]
Dumpling: Tremble, Mayor! I am the great shape-changer of the seven hills! | 놀라지 마셔유! 지가 일곱 고개 최고의 둔갑술사여유!
Mayor: You have sugar on your chin. | 턱에 설탕 묻었어요.
Dumpling: That's magic dust. Watch the leaf, now. One, two, poof! | 요술 가루여유. 나뭇잎 잘 보셔유. 하나, 둘, 펑!
Mayor: You're a doughnut. With a tail. | 도넛이네요. 꼬리 달린.
Dumpling: It's a dragon. Curled up. | 용이여유. 몸을 동그랗게 만 거쥬.
Mayor: It has sprinkles. | 초코 가루도 뿌려져 있는데요.
Dumpling: Scales. Poof! Phew. Which way to the snacks? I'm asking for the dragon. | 비늘이쥬. 펑! 휴. 간식은 어디서 판대유? 용이 궁금하대유.

[RaccoondogLv4]
Dumpling: I haven't touched a sweet in nine days. It's part of my training. | 수련하느라 아흐레째 단것엔 손도 안 댔슈.
Mayor: I saw you leave the Sweetshop this morning. | 오늘 아침에 사탕 가게에서 나오시던데요.
Dumpling: My cousin. Handsome fellow. Go on, name anything and I'll be it. | 사촌이여유. 잘생겼쥬? 자, 뭐든 말만 하셔유. 변해 볼 테니.
? A street lamp. | 가로등이요.
? A tall, proud pine. | 늠름한 소나무요.
Dumpling: Easy! Tall and thin, tall and thin... poof! | 쉽쥬! 길쭉하게, 길쭉하게... 펑!
Mayor: That's a lollipop. | 막대 사탕인데요.
Dumpling: Could you move me into the shade? And shoo that child away? | 그늘로 좀 옮겨 줄래유? 저 꼬마도 좀 말려 주고유.

[RaccoondogLv7]
Dumpling: I passed the family exam. Top marks. They carried me round the village. | 집안 둔갑 시험에 붙었슈. 수석이유. 헹가래도 받았쥬.
Mayor: Congratulations! | 축하해요!
Dumpling: ...On a plate. They carried me round on a plate. | ...접시에 담겨서유. 접시째 동네를 돌았슈.
Mayor: Ah. What went wrong? | 저런. 뭐가 문제였어요?
Dumpling: Gran says you turn into whatever's in your heart. My sister did a waterfall. | 할머니 말씀이, 마음속에 품은 걸로 변한대유. 누나는 폭포가 됐슈.
Dumpling: I looked right down to the bottom of mine, and it was custard. | 지 마음은 바닥까지 들여다봐도 슈크림이더라고유.
? There's more in there than custard. | 슈크림 말고도 있을 거예요.
? Custard is warm and everyone likes it. | 슈크림은 따뜻하고 다들 좋아해요.
Dumpling: You fib even better than I do. | 촌장님은 거짓말을 지보다 잘하시네유.
Dumpling: I'm not crying, by the way. It's syrup. | 우는 거 아녀유. 시럽이여유.

[RaccoondogLv10]
Mayor: What a downpour! And all the day's letters still to deliver. | 비가 엄청 오네! 돌릴 편지가 아직 잔뜩인데.
Dumpling: You're soaked through! You'll catch your death! | 홀딱 젖었잖아유! 그러다 몸져누워유!
Mayor: I'll be all ri... atchoo! | 괜찮... 에취!
Dumpling: Oh, hold still, you daft thing. Poof! | 아유, 가만 좀 계셔 봐유. 펑!
Mayor: Dumpling? The rain has stopped. Just over me. | 만두 씨? 비가 그쳤어요. 제 머리 위만요.
Dumpling: Go on, tell me. Pancake, is it? I'll go soggy in a minute. | 말해 봐유. 부침개쥬? 금방 눅눅해질 거여유.
Mayor: You're an umbrella. | 우산이에요.
Dumpling: A wafer one? | 과자 우산이유?
Mayor: A real one. Green, with a stripy handle. | 진짜 우산이요. 초록색에 줄무늬 손잡이까지.
Dumpling: But I wasn't even trying. I only thought, my friend's getting wet. | 애쓰지도 않았는디. 친구가 비 맞는다는 생각만 했는디.
Mayor: So that's what was under the custard. | 슈크림 밑에 그게 있었네요.
Dumpling: This is the best day of my life. And that's the first true thing I've told you. | 평생 제일 좋은 날이여유. 이건 처음으로 참말이여유.
