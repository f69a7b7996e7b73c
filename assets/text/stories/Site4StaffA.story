left Mayor = MC
right Cusco = Site4StaffA

[Site4StaffALv1]
Cusco: Stop. Don't move. That face, that bearing. So tall, so slim. Divine! | 잠깐. 그대로. 그 얼굴, 그 자태. 이렇게 늘씬할 수가. 예술이야!
Mayor: That's a lamp post. I'm over here. | 그건 가로등이에요. 전 이쪽이고요.
Cusco: And you're lovely too. Cusco. I make customers feel gorgeous, and gorgeous spends. | 어머, 촌장님도 멋져요. 파카예요. 손님은 예뻐지면 지갑을 열죠.
Mayor: The two lower floors are yours. Can you see under that fringe? | 아래 두 층을 부탁해요. 그 앞머리로 앞이 보여요?
Cusco: One doesn't see, sweetness. One has vision. | 보는 게 아니에요. 안목으로 느끼는 거죠.
Cusco: Now, to work! Ow. Who put a building here? | 자, 일하러 가 볼까! 아야. 누가 여기 건물을 놨어?

[Site4StaffALv4]
Cusco: Today I gave the wolf curls and the hedgehog a parting. I am on fire. | 오늘은 늑대한테 웨이브, 고슴도치한테 가르마. 저 완전 물올랐어요.
Mayor: You also gave the mop a bob. | 대걸레도 단발로 잘라 놓으셨던데요.
Cusco: I thought she was quiet. | 어쩐지 말수가 적더라.
? Have you thought of a trim yourself? | 본인 앞머리는 안 다듬어요?
? Let me just lift that fringe... | 앞머리를 살짝만 들어 볼게요...
Cusco: NOT the fringe! Forgive me. I nearly spat. I haven't spat since college. | 앞머리는 안 돼요! 미안해요. 침 뱉을 뻔했어요. 졸업하고 끊었는데.
Cusco: I tell everyone, be brave, it grows back. It's marvellous advice. For others. | 남들한텐 용기 내라, 또 자란다 하죠. 좋은 말이에요. 남한테는.
Cusco: The fringe is the look. Without the look there's only... well. Next, please! | 앞머리가 곧 스타일이에요. 그게 없으면 전 그냥... 다음 손님!

[Site4StaffALv7]
Mayor: What a sunset! You can see the whole town from this terrace. | 노을 좀 봐요! 여기선 마을이 다 내려다보여요.
Cusco: Ravishing. Those tones. Very... beige. | 황홀하네요. 저 색감. 아주... 베이지네요.
Mayor: It's pink and gold. You're looking at your hair. | 분홍에 금색이에요. 지금 보시는 건 본인 털이고요.
Cusco: ...Is it really pink? | ...정말 분홍이에요?
Cusco: I was shorn once, at school. The day before the class photograph. | 학생 때 털을 싹 밀린 적이 있어요. 단체 사진 전날에.
Cusco: They called me the Cotton Bud. I've been growing this ever since. | 별명이 면봉이 됐죠. 그날부터 기른 거예요.
? Children can be horrid. | 애들이 참 못됐네요.
? It's a long time to stay indoors. | 그 안에 참 오래 계셨네요.
Cusco: It's cosy in here. If anyone's staring, I never know. | 이 안은 아늑해요. 누가 쳐다봐도 전 모르니까요.
Mayor: Then you've never seen a customer look in the mirror afterwards. | 그럼 손님이 거울 볼 때 표정도 못 봤겠네요.
Cusco: They go quiet. I've always assumed the worst. What do they do? | 다들 조용해지길래 망쳤나 했죠. 어떤 표정인데요?
Mayor: I don't think I'll tell you. | 그건 안 알려 줄래요.

[Site4StaffALv10]
Cusco: It's been eating me alive. Take the scissors. Quickly, before I come to my senses. | 궁금해서 못 살겠어요. 가위 받아요. 제정신 돌아오기 전에 빨리요.
Mayor: Me? I've only ever cut ribbons. | 제가요? 개업식 테이프밖에 안 잘라 봤는데요.
Cusco: I don't need good, sweetness. I need you. | 잘 자르는 손 말고 믿는 손이 필요해요.
? Be brave. It grows back. | 용기 내요. 또 자라요.
? I declare this alpaca open. | 알파카 개통식을 시작합니다.
Cusco: Eek! Was that it? It's so bright. Oh, the sky goes all the way up! | 꺅! 끝났어요? 눈부셔. 어머, 하늘이 저 위까지 있네!
Mayor: Look over there. That's the sheep you did this morning, passing a window. | 저기 봐요. 아침에 다듬어 준 양이 유리창 앞을 지나가요.
Cusco: She's stopped. She's standing taller. She's... twirling. | 멈췄어. 어깨를 펴네. 어머... 한 바퀴 돌았어.
Mayor: They all do that. | 다들 저래요.
Cusco: All those years, and I did that? Give me the mirror. I can bear anything now. | 제가 여태 저런 일을 했다고요? 거울 줘요. 이제 뭐든 견딜 수 있어요.
Mayor: It slopes a bit. | 좀 비뚤어졌어요.
Cusco: It's a catastrophe. I shall wear it like this for ever. | 대참사예요. 평생 이 머리로 살래요.
Cusco: And so that's your face. | 그리고, 촌장님은 이렇게 생겼구나.
Cusco: Much better than the lamp post. | 가로등보다 훨씬 나아요.
